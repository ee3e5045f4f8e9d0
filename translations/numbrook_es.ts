<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Para mi hijo.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Si encuentras un error o tienes una idea, envíame un correo.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Usa el teclado o el ratón  ---</translation>
    </message>
</context>
<context>
    <name>LogRows</name>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Numbrook visto</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Tablas vistas</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Fila	N.º	Operación	Resultado	Tiempo</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tabla pitagórica</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Todo a 0</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Tabla pitagórica</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Tablas de multiplicar del 1 al 20</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpiar la lista</translation>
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
        <translation> N.º de operaciones </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Tipo de prueba </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Número al azar × número al azar</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Número elegido × en orden</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Número elegido × al azar</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Repasar los errores</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>El número de «Número elegido × en orden»</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>El número de «Número elegido × al azar»</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Tiempo de la prueba </translation>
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
        <translation> Parar cuando se acabe el tiempo</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Ver el resultado</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Vaciar la lista al inicio</translation>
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
        <translation>Número al azar × número al azar</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Número elegido × en orden</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Número elegido × al azar</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Repasar los errores</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Prueba: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Operaciones / Quedan: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Bien / Mal: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Tiempo: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Total/Actual/Quedan: %1/%2/%3 | Bien/Mal: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Pulsa Empezar</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Quedan: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Te has pasado: %1</translation>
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
        <translation>¡Escribe un número!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» es demasiado grande.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
</context>
</TS>
