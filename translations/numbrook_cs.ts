<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Pro mého syna.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Když najdeš chybu nebo budeš mít nápad, napiš mi e-mail.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Použij klávesnici nebo myš  ---</translation>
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
        <translation>Správná odpověď</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Špatná odpověď</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Prohlédnuto: Numbrook</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Prohlédnuto: násobilka</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Řádek	Č.	Příklad	Výsledek	Čas</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Učení</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Násobilka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Začít test</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vynulovat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Násobilka</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Násobilka od 1 do 20</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Příklad</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vymazat seznam</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Seznam výsledků</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Rozsah čísel </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>do</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Počet příkladů </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Druh testu </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Náhodné číslo · náhodné číslo</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Zvolené číslo · postupně</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Zvolené číslo · náhodné</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Procvičit chyby</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Číslo pro „Zvolené číslo · postupně“</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Číslo pro „Zvolené číslo · náhodné“</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Čas testu </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Zastavit, až vyprší čas</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Ukázat výsledek</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Test smaže seznam</translation>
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
        <translation>Náhodné číslo · náhodné číslo</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Zvolené číslo · postupně</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Zvolené číslo · náhodné</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Procvičit chyby</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Příklady / Zbývá: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Správně / Špatně: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Čas testu: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Celkem/Teď/Zbývá: %1/%2/%3 | Správně/Špatně: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Stiskni „Začít test“</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Zbývá: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Přes čas: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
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
        <translation>Napiš číslo!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ je příliš velké číslo.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračuj</translation>
    </message>
</context>
</TS>
