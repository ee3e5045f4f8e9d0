<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Pour mon fils.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Tu as trouvé une erreur ou une idée ? Envoie-moi un e-mail.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Utilise le clavier ou la souris  ---</translation>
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
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Numbrook regardé</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Tables regardées</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Ligne	N°	Calcul	Résultat	Temps</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Table de Pythagore</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout vider</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Table de Pythagore</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>Tables de multiplication de 1 à 20</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Liste des résultats</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Nombres </translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>à</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> Nombre de calculs </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Type de test </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Nombre au hasard × nombre au hasard</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Nombre choisi × dans l’ordre</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Nombre choisi × au hasard</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Revoir mes erreurs</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>Le nombre de « Nombre choisi × dans l’ordre »</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>Le nombre de « Nombre choisi × au hasard »</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Durée du test </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Arrêter quand le temps est fini</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Voir le résultat</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Vider la liste au début</translation>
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
        <translation>Nombre au hasard × nombre au hasard</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Nombre choisi × dans l’ordre</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Nombre choisi × au hasard</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Revoir mes erreurs</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test : %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>Calculs / Restants : [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Juste / Faux : [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Durée : %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Total/Actuel/Restants : %1/%2/%3 | Juste/Faux : %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Appuie sur Commencer</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Reste : %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Dépassé de : %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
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
        <translation>Écris un nombre !</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » est trop grand.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continue</translation>
    </message>
</context>
</TS>
