<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Für meinen Sohn.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Hast du einen Fehler gefunden oder eine Idee? Schreib mir eine E-Mail.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Tastatur oder Maus benutzen  ---</translation>
    </message>
</context>
<context>
    <name>LogRows</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Numbrook angesehen</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Einmaleins angesehen</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Zeile	Nr.	Aufgabe	Lösung	Zeit</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles leer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Einmaleins von 1 bis 20</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Ergebnisliste</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Zahlenbereich </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bis</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Anzahl Aufgaben </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Art des Tests </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Zufallszahl · Zufallszahl</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Gewählte Zahl · der Reihe nach</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Gewählte Zahl · Zufallszahl</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Fehler wiederholen</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Die Zahl für „Gewählte Zahl · der Reihe nach“</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Die Zahl für „Gewählte Zahl · Zufallszahl“</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Testzeit </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Stoppen, wenn die Zeit um ist</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Liste bei Start leeren</translation>
    </message>
    <message>
        <source>x 1,2,3...</source>
        <translation>· 1, 2, 3…</translation>
    </message>
    <message>
        <source>x ?,?,?...</source>
        <translation>· ?, ?…</translation>
    </message>
</context>
<context>
    <name>StatusLines</name>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Zufallszahl · Zufallszahl</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Gewählte Zahl · der Reihe nach</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Gewählte Zahl · Zufallszahl</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Fehler wiederholen</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Aufgaben / Übrig: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Richtig / Falsch: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Testzeit: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Gesamt/Aufgabe/Übrig: %1/%2/%3 | Richtig/Falsch: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Drück auf „Test starten“</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Noch: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Zeit überzogen: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source> x </source>
        <comment>the multiplication sign between two numbers, with a blank on each side</comment>
        <translation> · </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Enter Value!</source>
        <translation>Gib eine Zahl ein!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
