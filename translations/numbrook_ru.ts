<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Моему сыну.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Если найдёшь ошибку или появится идея, напиши мне письмо.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Пользуйся клавиатурой или мышью  ---</translation>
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
        <translation>Правильный ответ</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Неправильный ответ</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Просмотр: Numbrook</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Просмотр: таблица</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Строка	№	Пример	Результат	Время</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Таблица умножения от 1 до 20</translation>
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
        <translation>Пример</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Список результатов</translation>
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
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>до</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Число примеров </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Вид теста </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Случайное число · случайное число</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Выбранное число · по порядку</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Выбранное число · случайное</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Повторить ошибки</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Число для «Выбранное число · по порядку»</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Число для «Выбранное число · случайное»</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Время теста </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Остановить, когда время выйдет</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Показать результат</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Тест чистит список</translation>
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
        <translation>Случайное число · случайное число</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Выбранное число · по порядку</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Выбранное число · случайное</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Повторить ошибки</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Тест: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Примеры / Осталось: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Верно / Неверно: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Время теста: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Всего/Сейчас/Осталось: %1/%2/%3 | Верно/Неверно: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Нажми «Начать тест»</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Сверх времени: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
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
        <translation>«%1» — слишком большое число.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Вперёд</translation>
    </message>
</context>
</TS>
