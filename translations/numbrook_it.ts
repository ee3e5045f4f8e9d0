<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Per mio figlio.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Hai trovato un errore o un’idea? Scrivimi un’e-mail.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Usa la tastiera o il mouse  ---</translation>
    </message>
</context>
<context>
    <name>LogRows</name>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Risposta giusta</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Risposta sbagliata</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Numbrook guardato</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Tabelline guardate</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Riga	N.	Operazione	Risultato	Tempo</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Impara</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tavola pitagorica</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tavola pitagorica</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Tabelline dall’1 al 20</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota la lista</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Elenco dei risultati</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Numeri </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Numero di operazioni </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Tipo di prova </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Numero a caso × numero a caso</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Numero scelto × in ordine</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Numero scelto × a caso</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Ripassa gli errori</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Il numero di «Numero scelto × in ordine»</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Il numero di «Numero scelto × a caso»</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Durata della prova </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Ferma la prova a tempo scaduto</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Mostra il risultato</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Svuota lista all’inizio</translation>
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
        <translation>Numero a caso × numero a caso</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Numero scelto × in ordine</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Numero scelto × a caso</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Ripassa gli errori</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Prova: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Operazioni / Mancano: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Giuste / Sbagliate: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Durata: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Totale/Attuale/Mancano: %1/%2/%3 | Giuste/Sbagliate: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Premi Inizia</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Mancano: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Oltre il tempo: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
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
        <translation>Scrivi un numero!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» è troppo grande.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
</context>
</TS>
