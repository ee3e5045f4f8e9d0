<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Для мого сина.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Якщо знайдеш помилку або маєш ідею, напиши мені листа.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Користуйся клавіатурою або мишею  ---</translation>
    </message>
</context>
<context>
    <name>LogRows</name>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Правильна відповідь</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Неправильна відповідь</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Перегляд: Numbrook</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Перегляд: таблиця</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Рядок	№	Приклад	Результат	Час</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Навчання</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Почати тест</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Таблиця множення від 1 до 20</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистити список</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Список результатів</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Числа </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>To</source>
        <translation>до</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Кількість прикладів </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Вид тесту </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Випадкове число · випадкове число</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Вибране число · по черзі</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Вибране число · випадкове</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Повторити помилки</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Число для «Вибране число · по черзі»</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Число для «Вибране число · випадкове»</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Час тесту </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Години</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Хвилини</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Зупинити, коли мине час</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Показати результат</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Тест очищає список</translation>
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
        <translation>Випадкове число · випадкове число</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Вибране число · по черзі</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Вибране число · випадкове</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Повторити помилки</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Тест: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Приклади / Залишилось: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Правильно / Неправильно: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Час тесту: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Усього/Зараз/Залишилось: %1/%2/%3 | Правильно/Неправильно: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Натисни «Почати тест»</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Залишилось: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Понад час: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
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
        <translation>Введи число!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — завелике число.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовж</translation>
    </message>
</context>
</TS>
