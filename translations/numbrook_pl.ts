<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Dla mojego syna.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Jeśli znajdziesz błąd albo masz pomysł, napisz do mnie e-mail.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Kasuj</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Użyj klawiatury lub myszy  ---</translation>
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
        <translation>Dobra odpowiedź</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Zła odpowiedź</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Oglądano Numbrook</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Oglądano tabliczkę</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Wiersz	Nr	Działanie	Wynik	Czas</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tabliczka mnożenia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Zacznij test</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tabliczka mnożenia</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Tabliczka mnożenia od 1 do 20</translation>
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
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Lista wyników</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Zakres liczb </translation>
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
        <translation> Liczba działań </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Rodzaj testu </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Losowa liczba · losowa liczba</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Wybrana liczba · po kolei</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Wybrana liczba · losowa</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Powtórka błędów</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Liczba do „Wybrana liczba · po kolei”</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Liczba do „Wybrana liczba · losowa”</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Czas testu </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godziny</translation>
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
        <translation> Zatrzymaj, gdy minie czas</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Pokaż wynik</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Czyść listę na starcie</translation>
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
        <translation>Losowa liczba · losowa liczba</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Wybrana liczba · po kolei</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Wybrana liczba · losowa</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Powtórka błędów</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Działania / Zostało: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Dobrze / Źle: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Czas testu: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Razem/Teraz/Zostało: %1/%2/%3 | Dobrze/Źle: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Naciśnij „Zacznij test”</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Zostało: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Po czasie: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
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
        <translation>Wpisz liczbę!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” to za duża liczba.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
</context>
</TS>
