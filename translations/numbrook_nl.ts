<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Voor mijn zoon.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Heb je een fout gevonden of een idee? Stuur me een e-mail.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Gebruik het toetsenbord of de muis  ---</translation>
    </message>
</context>
<context>
    <name>LogRows</name>
    <message>
        <source>Test</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Goed antwoord</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Fout antwoord</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Numbrook bekeken</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Tafels bekeken</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Rij	Nr.	Som	Uitkomst	Tijd</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tafelkaart</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles leeg</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tafelkaart</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Tafels van 1 tot en met 20</translation>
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
        <translation>Som</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Lijst met resultaten</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Getallen </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>tot</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Aantal sommen </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Soort toets </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Zomaar een getal × zomaar een getal</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Gekozen getal × op volgorde</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Gekozen getal × zomaar een getal</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Fouten oefenen</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Het getal bij ‘Gekozen getal × op volgorde’</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Het getal bij ‘Gekozen getal × zomaar een getal’</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Tijd voor de toets </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Stoppen als de tijd om is</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Uitkomst laten zien</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Lijst wissen bij start</translation>
    </message>
    <message>
        <source>x 1,2,3...</source>
        <translation>× 1, 2, 3…</translation>
    </message>
    <message>
        <source>x ?,?,?...</source>
        <translation>× ?, ?…</translation>
    </message>
</context>
<context>
    <name>StatusLines</name>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Zomaar een getal × zomaar een getal</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Gekozen getal × op volgorde</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Gekozen getal × zomaar een getal</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Fouten oefenen</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Toets: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Sommen / Over: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Goed / Fout: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Toetstijd: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Totaal/Nu/Over: %1/%2/%3 | Goed/Fout: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Druk op Start</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Nog: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Over tijd: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source> x </source>
        <comment>the multiplication sign between two numbers, with a blank on each side</comment>
        <translation> × </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Enter Value!</source>
        <translation>Typ een getal!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is te groot.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Verder</translation>
    </message>
</context>
</TS>
