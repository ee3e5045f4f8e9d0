<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Para o meu filho.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Se você achar um erro ou tiver uma ideia, me mande um e-mail.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Use o teclado ou o mouse  ---</translation>
    </message>
</context>
<context>
    <name>LogRows</name>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Resposta errada</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Numbrook visto</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Tabuada vista</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Linha	Nº	Conta	Resultado	Tempo</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tabuada</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tabuada</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Tabuadas de 1 a 20</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar a lista</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Lista de resultados</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Números </translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Número de contas </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Tipo de teste </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Número sorteado × número sorteado</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Número escolhido × em ordem</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Número escolhido × sorteado</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Refazer os erros</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>O número de “Número escolhido × em ordem”</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>O número de “Número escolhido × sorteado”</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Tempo do teste </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Parar quando o tempo acabar</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Mostrar o resultado</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Limpar lista no início</translation>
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
        <translation>Número sorteado × número sorteado</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Número escolhido × em ordem</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Número escolhido × sorteado</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Refazer os erros</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Teste: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Contas / Faltam: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Certas / Erradas: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Tempo: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Total/Atual/Faltam: %1/%2/%3 | Certas/Erradas: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Aperte Começar</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Faltam: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Passou do tempo: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>Digite um número!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” é grande demais.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
</context>
</TS>
