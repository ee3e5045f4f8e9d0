<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Till min son.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Har du hittat ett fel eller har du en idé? Skicka ett mejl till mig.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Sudda</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Använd tangentbordet eller musen  ---</translation>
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
        <translation>Rätt svar</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Fel svar</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Tittade på Numbrook</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Tittade på gångertabellen</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Rad	Nr	Uppgift	Facit	Tid</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Öva</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Gångertabell</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Starta test</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Töm allt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Gångertabell</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Gångertabellerna 1 till 20</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Uppgift</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Facit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Resultatlista</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Talområde </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>till</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Antal uppgifter </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Typ av test </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Slumptal · slumptal</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Valt tal · i tur och ordning</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Valt tal · slumptal</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Öva på felen</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Talet för ”Valt tal · i tur och ordning”</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Talet för ”Valt tal · slumptal”</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Testtid </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Stoppa när tiden är slut</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Visa facit</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Töm listan vid start</translation>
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
        <translation>Slumptal · slumptal</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Valt tal · i tur och ordning</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Valt tal · slumptal</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Öva på felen</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Uppgifter / Kvar: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Rätt / Fel: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Testtid: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Totalt/Nu/Kvar: %1/%2/%3 | Rätt/Fel: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Tryck på ”Starta test”</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Kvar: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Över tiden: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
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
        <translation>Skriv ett tal!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>”%1” är för stort.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsätt</translation>
    </message>
</context>
</TS>
