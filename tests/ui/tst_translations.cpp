// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window speaks the learner's language: the language is chosen from the desktop's interface
// languages with English as the fallback, a few texts of each language read as written, and in
// English every text is the program's own English, letter for letter.

#include "FormFixture.h"
#include "LanguagePack.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QMenu>
#include <QHeaderView>
#include <QRadioButton>
#include <QTabBar>

#include <iterator>

namespace {

// A text of the window by a short address: an element's name, or "element/part" for a tab, a
// radio item, a log column, a group title, an accessible description, a menu item, the last
// log row, what a screen reader reads for a log row, or the header line that Ctrl+C copies;
// "message box" is the text of the last message box.
QString textAt(FormFixture& f, const QString& address)
{
    if (address == "message box")
        return f.messages.value(f.messages.size() - 1);
    const QStringList parts = address.split('/');
    const QByteArray name = parts[0].toLatin1();
    if (parts.size() == 1)
        return f.text(name.constData());
    const QString part = parts[1];
    const int number = part.section(' ', -1).toInt();
    if (part.startsWith("tab "))
        return f.get<PageControl>(name.constData())->tabBar()->tabText(number);
    if (part.startsWith("item "))
        return f.get<RadioGroup>(name.constData())->item(number)->text();
    if (part.startsWith("column "))
        return f.get<ReportList>(name.constData())->model()->headerData(number, Qt::Horizontal).toString();
    if (part == "title")
        return f.get<QGroupBox>(name.constData())->title();
    if (part == "description")
        return f.get(name.constData())->accessibleDescription();
    if (part == "menu")
        return f.get<QAction>(name.constData())->text();
    if (part.startsWith("log row "))
        return f.log().row(f.rowCount() - 1).texts.value(number);
    if (part.startsWith("reads row "))
        return f.log().index(number, 0).data(Qt::AccessibleTextRole).toString();
    if (part == "copied header") {
        f.get(name.constData())->setFocus();
        f.type(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text().section('\n', 0, 0);
    }
    qFatal("no text at %s", qPrintable(address));
}

// The learner's steps before the texts are read.
void act(FormFixture& f, const QString& scenario)
{
    if (scenario == "first tick") {
        f.startTest();
        f.tick();
    } else if (scenario == "overrun") {
        f.tickBox("CheckBox3");
        f.pick("ComboTestM", 0);
        f.startTest();
        f.tick();
    } else if (scenario == "paused") {
        f.startTest();
        f.click("Button15");
    } else if (scenario == "empty answer") {
        f.startTest();
        f.type(Qt::Key_Return);
    } else if (scenario == "serial test") {
        f.pickSelection(1);
    } else if (scenario == "three answers, one wrong") {
        f.askOnly(7, 8, 7);
        f.startTest();
        for (const char* answer : {"56", "56", "54"})
            f.answer(answer);
    } else if (scenario == "tables viewed") {
        f.startTest();
        f.showPageByUser(4);
    } else if (scenario != "start-up") {
        qFatal("no scenario %s", qPrintable(scenario));
    }
}

// The languages of the table below, in the order of its columns, as the desktop names them.
const char* const Languages[] = {"en-US", "de-DE", "fr-FR", "es-ES", "pl-PL", "pt-BR", "it-IT",
                                 "nl-NL", "cs-CZ", "sv-SE", "tr-TR", "uk-UA", "ru-RU"};
constexpr int LanguageCount = int(std::size(Languages));

struct Expected {
    const char* scenario;
    const char* address;
    const char* text[LanguageCount];
};

// One status line of each kind, the start-up table and the captions a teacher asked for, as each
// language writes them. The lines with more than one number are read once more where the numbers
// differ, so that numbers put in each other's places show.
const Expected PerLanguage[] = {
    {"start-up", "Label2",
     {"Test: Random Number x Random Number", "Test: Zufallszahl x Zufallszahl", "Test : Nombre au hasard x nombre au hasard", "Prueba: Número al azar x número al azar", "Test: Losowa liczba x losowa liczba", "Teste: Número sorteado x número sorteado", "Prova: Numero a caso x numero a caso", "Toets: Willekeurig getal x willekeurig getal", "Test: Náhodné číslo x náhodné číslo", "Test: Slumptal x slumptal", "Test: Rastgele sayı x rastgele sayı", "Тест: Випадкове число x випадкове число", "Тест: Случайное число x случайное число"}},
    {"start-up", "Label4",
     {"Number of Tests / Left: [ 20 / 20 ]", "Aufgaben / Übrig: [ 20 / 20 ]", "Calculs / Restants : [ 20 / 20 ]", "Operaciones / Quedan: [ 20 / 20 ]", "Działania / Zostało: [ 20 / 20 ]", "Contas / Faltam: [ 20 / 20 ]", "Operazioni / Mancano: [ 20 / 20 ]", "Sommen / Over: [ 20 / 20 ]", "Příklady / Zbývá: [ 20 / 20 ]", "Uppgifter / Kvar: [ 20 / 20 ]", "İşlem / Kalan: [ 20 / 20 ]", "Приклади / Залишилось: [ 20 / 20 ]", "Примеры / Осталось: [ 20 / 20 ]"}},
    {"start-up", "Label7",
     {"Correct / Incorrect: [ 0 / 0 ]", "Richtig / Falsch: [ 0 / 0 ]", "Juste / Faux : [ 0 / 0 ]", "Bien / Mal: [ 0 / 0 ]", "Dobrze / Źle: [ 0 / 0 ]", "Certas / Erradas: [ 0 / 0 ]", "Giuste / Sbagliate: [ 0 / 0 ]", "Goed / Fout: [ 0 / 0 ]", "Správně / Špatně: [ 0 / 0 ]", "Rätt / Fel: [ 0 / 0 ]", "Doğru / Yanlış: [ 0 / 0 ]", "Правильно / Неправильно: [ 0 / 0 ]", "Верно / Неверно: [ 0 / 0 ]"}},
    {"start-up", "Label12",
     {"Test Time: 00 : 05 : 00", "Testzeit: 00 : 05 : 00", "Durée : 00 : 05 : 00", "Tiempo: 00 : 05 : 00", "Czas testu: 00 : 05 : 00", "Tempo: 00 : 05 : 00", "Durata: 00 : 05 : 00", "Toetstijd: 00 : 05 : 00", "Čas testu: 00 : 05 : 00", "Testtid: 00 : 05 : 00", "Test süresi: 00 : 05 : 00", "Час тесту: 00 : 05 : 00", "Время теста: 00 : 05 : 00"}},
    {"start-up", "Label5",
     {"Press Start", "Drück auf „Test starten“", "Appuie sur Commencer", "Pulsa Empezar", "Naciśnij „Zacznij test”", "Aperte Começar", "Premi Inizia", "Druk op Start", "Stiskni „Začít test“", "Tryck på Starta test", "Başla’ya bas", "Натисни «Почати тест»", "Нажми «Начать тест»"}},
    {"start-up", "Label8",
     {"Time", "Uhrzeit", "Heure", "Hora", "Godzina", "Hora", "Ora", "Tijd", "Čas", "Tid", "Saat", "Час", "Время"}},
    {"start-up", "Label24",
     {"Total/Current/Left: 20/1/19 | Correct/Incorrect: 0/0", "Gesamt/Jetzt/Übrig: 20/1/19 | Richtig/Falsch: 0/0", "Total/Actuel/Reste : 20/1/19 | Juste/Faux : 0/0", "Total/Actual/Quedan: 20/1/19 | Bien/Mal: 0/0", "Razem/Teraz/Zostało: 20/1/19 | Dobrze/Źle: 0/0", "Total/Atual/Faltam: 20/1/19 | Certas/Erradas: 0/0", "Totale/Attuale/Mancano: 20/1/19 | Giuste/Sbagliate: 0/0", "Totaal/Nu/Over: 20/1/19 | Goed/Fout: 0/0", "Celkem/Teď/Zbývá: 20/1/19 | Správně/Špatně: 0/0", "Totalt/Nu/Kvar: 20/1/19 | Rätt/Fel: 0/0", "Toplam/Şimdi/Kalan: 20/1/19 | Doğru/Yanlış: 0/0", "Усього/Зараз/Залишилось: 20/1/19 | Правильно/Неправильно: 0/0", "Всего/Сейчас/Осталось: 20/1/19 | Верно/Неверно: 0/0"}},
    {"start-up", "Button14",
     {"Start Test", "Test starten", "Commencer", "Empezar", "Zacznij test", "Começar", "Inizia", "Start", "Začít test", "Starta test", "Başla", "Почати тест", "Начать тест"}},
    {"start-up", "Button13",
     {"Clear All", "Alles neu", "Vider", "Limpiar", "Wyczyść", "Limpar", "Azzera", "Opnieuw", "Znovu", "Börja om", "Sıfırla", "Заново", "Заново"}},
    {"start-up", "Button11",
     {"Clear", "Leeren", "Effacer", "Borrar", "Kasuj", "Apagar", "Cancella", "Wissen", "Smazat", "Sudda", "Sil", "Стерти", "Стереть"}},
    {"start-up", "Button12",
     {"Enter", "OK", "Valider", "Aceptar", "Gotowe", "Responder", "OK", "OK", "OK", "OK", "Tamam", "Готово", "Готово"}},
    {"start-up", "PageControl1/tab 0",
     {"Learn", "Lernen", "Apprendre", "Aprender", "Nauka", "Aprender", "Impara", "Oefenen", "Učení", "Öva", "Öğren", "Навчання", "Учёба"}},
    {"start-up", "PageControl1/tab 1",
     {"Result", "Ergebnisse", "Résultats", "Resultados", "Wyniki", "Resultados", "Risultati", "Resultaten", "Výsledky", "Resultat", "Sonuçlar", "Результати", "Результаты"}},
    {"start-up", "PageControl1/tab 4",
     {"Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook", "Numbrook"}},
    {"start-up", "ClearList1/menu",
     {"Clear List", "Liste löschen", "Vider la liste", "Limpiar la lista", "Wyczyść listę", "Limpar a lista", "Svuota la lista", "Lijst wissen", "Vymazat seznam", "Töm listan", "Listeyi temizle", "Очистити список", "Очистить список"}},
    {"start-up", "ComboNumber/item 0",
     {"Random Number x Random Number", "Zufallszahl x Zufallszahl", "Nombre au hasard x nombre au hasard", "Número al azar x número al azar", "Losowa liczba x losowa liczba", "Número sorteado x número sorteado", "Numero a caso x numero a caso", "Willekeurig getal x willekeurig getal", "Náhodné číslo x náhodné číslo", "Slumptal x slumptal", "Rastgele sayı x rastgele sayı", "Випадкове число x випадкове число", "Случайное число x случайное число"}},
    {"start-up", "Label9",
     {"x 1,2,3...", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…", "x 1, 2, 3…"}},
    {"start-up", "CheckBox2",
     {"Clear Result IF New", "Bei Start leeren", "Vider au début", "Limpiar al empezar", "Czyść na starcie", "Limpar ao começar", "Svuota all’inizio", "Wissen bij start", "Vymazat při startu", "Töm vid start", "Başlarken temizle", "Очищати на старті", "Очищать при старте"}},
    {"start-up", "Edit1",
     {"A x B =", "A x B =", "A x B =", "A x B =", "A x B =", "A x B =", "A x B =", "A x B =", "A x B =", "A x B =", "A x B =", "A x B =", "A x B ="}},
    {"start-up", "Label27",
     {"Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free", "Version: 1.3.1.1 Free"}},
    {"serial test", "Label2",
     {"Test: [ 12] Selected Number x Serial Number", "Test: [ 12] Gewählte Zahl x der Reihe nach", "Test : [ 12] Nombre choisi x dans l’ordre", "Prueba: [ 12] Número elegido x en orden", "Test: [ 12] Wybrana liczba x po kolei", "Teste: [ 12] Número escolhido x em ordem", "Prova: [ 12] Numero scelto x in ordine", "Toets: [ 12] Gekozen getal x op volgorde", "Test: [ 12] Zvolené číslo x postupně", "Test: [ 12] Valt tal x i tur och ordning", "Test: [ 12] Seçilen sayı x sırayla", "Тест: [ 12] Вибране число x по черзі", "Тест: [ 12] Выбранное число x по порядку"}},
    {"three answers, one wrong", "Label2",
     {"Test: [ 7] Selected Number x Random Number", "Test: [ 7] Gewählte Zahl x Zufallszahl", "Test : [ 7] Nombre choisi x au hasard", "Prueba: [ 7] Número elegido x al azar", "Test: [ 7] Wybrana liczba x losowa", "Teste: [ 7] Número escolhido x sorteado", "Prova: [ 7] Numero scelto x a caso", "Toets: [ 7] Gekozen getal x willekeurig", "Test: [ 7] Zvolené číslo x náhodné", "Test: [ 7] Valt tal x slumptal", "Test: [ 7] Seçilen sayı x rastgele", "Тест: [ 7] Вибране число x випадкове", "Тест: [ 7] Выбранное число x случайное"}},
    {"three answers, one wrong", "Label4",
     {"Number of Tests / Left: [ 7 / 4 ]", "Aufgaben / Übrig: [ 7 / 4 ]", "Calculs / Restants : [ 7 / 4 ]", "Operaciones / Quedan: [ 7 / 4 ]", "Działania / Zostało: [ 7 / 4 ]", "Contas / Faltam: [ 7 / 4 ]", "Operazioni / Mancano: [ 7 / 4 ]", "Sommen / Over: [ 7 / 4 ]", "Příklady / Zbývá: [ 7 / 4 ]", "Uppgifter / Kvar: [ 7 / 4 ]", "İşlem / Kalan: [ 7 / 4 ]", "Приклади / Залишилось: [ 7 / 4 ]", "Примеры / Осталось: [ 7 / 4 ]"}},
    {"three answers, one wrong", "Label7",
     {"Correct / Incorrect: [ 2 / 1 ]", "Richtig / Falsch: [ 2 / 1 ]", "Juste / Faux : [ 2 / 1 ]", "Bien / Mal: [ 2 / 1 ]", "Dobrze / Źle: [ 2 / 1 ]", "Certas / Erradas: [ 2 / 1 ]", "Giuste / Sbagliate: [ 2 / 1 ]", "Goed / Fout: [ 2 / 1 ]", "Správně / Špatně: [ 2 / 1 ]", "Rätt / Fel: [ 2 / 1 ]", "Doğru / Yanlış: [ 2 / 1 ]", "Правильно / Неправильно: [ 2 / 1 ]", "Верно / Неверно: [ 2 / 1 ]"}},
    {"three answers, one wrong", "Label24",
     {"Total/Current/Left: 7/3/4 | Correct/Incorrect: 2/1", "Gesamt/Jetzt/Übrig: 7/3/4 | Richtig/Falsch: 2/1", "Total/Actuel/Reste : 7/3/4 | Juste/Faux : 2/1", "Total/Actual/Quedan: 7/3/4 | Bien/Mal: 2/1", "Razem/Teraz/Zostało: 7/3/4 | Dobrze/Źle: 2/1", "Total/Atual/Faltam: 7/3/4 | Certas/Erradas: 2/1", "Totale/Attuale/Mancano: 7/3/4 | Giuste/Sbagliate: 2/1", "Totaal/Nu/Over: 7/3/4 | Goed/Fout: 2/1", "Celkem/Teď/Zbývá: 7/3/4 | Správně/Špatně: 2/1", "Totalt/Nu/Kvar: 7/3/4 | Rätt/Fel: 2/1", "Toplam/Şimdi/Kalan: 7/3/4 | Doğru/Yanlış: 2/1", "Усього/Зараз/Залишилось: 7/3/4 | Правильно/Неправильно: 2/1", "Всего/Сейчас/Осталось: 7/3/4 | Верно/Неверно: 2/1"}},
    {"first tick", "Label5",
     {"Left: 00 : 04 : 59", "Noch: 00 : 04 : 59", "Reste : 00 : 04 : 59", "Quedan: 00 : 04 : 59", "Zostało: 00 : 04 : 59", "Faltam: 00 : 04 : 59", "Mancano: 00 : 04 : 59", "Nog: 00 : 04 : 59", "Zbývá: 00 : 04 : 59", "Kvar: 00 : 04 : 59", "Kalan: 00 : 04 : 59", "Залишилось: 00 : 04 : 59", "Осталось: 00 : 04 : 59"}},
    {"first tick", "Label23",
     {"Test Time: 00 : 05 : 00 / Left: 00 : 04 : 59", "Testzeit: 00 : 05 : 00 / Noch: 00 : 04 : 59", "Durée : 00 : 05 : 00 / Reste : 00 : 04 : 59", "Tiempo: 00 : 05 : 00 / Quedan: 00 : 04 : 59", "Czas testu: 00 : 05 : 00 / Zostało: 00 : 04 : 59", "Tempo: 00 : 05 : 00 / Faltam: 00 : 04 : 59", "Durata: 00 : 05 : 00 / Mancano: 00 : 04 : 59", "Toetstijd: 00 : 05 : 00 / Nog: 00 : 04 : 59", "Čas testu: 00 : 05 : 00 / Zbývá: 00 : 04 : 59", "Testtid: 00 : 05 : 00 / Kvar: 00 : 04 : 59", "Test süresi: 00 : 05 : 00 / Kalan: 00 : 04 : 59", "Час тесту: 00 : 05 : 00 / Залишилось: 00 : 04 : 59", "Время теста: 00 : 05 : 00 / Осталось: 00 : 04 : 59"}},
    {"overrun", "Label5",
     {"Exceeded by: 00 : 00 : 01", "Zeit überzogen: 00 : 00 : 01", "Dépassé de : 00 : 00 : 01", "Te pasaste: 00 : 00 : 01", "Po czasie: 00 : 00 : 01", "Passou do tempo: 00 : 00 : 01", "Oltre il tempo: 00 : 00 : 01", "Over tijd: 00 : 00 : 01", "Přes čas: 00 : 00 : 01", "Över tiden: 00 : 00 : 01", "Aşılan süre: 00 : 00 : 01", "Понад час: 00 : 00 : 01", "Сверх времени: 00 : 00 : 01"}},
    {"first tick", "Button15",
     {"Stop", "Pause", "Pause", "Pausa", "Pauza", "Pausa", "Pausa", "Pauze", "Pauza", "Paus", "Duraklat", "Пауза", "Пауза"}},
    {"paused", "Button15",
     {"Resume", "Weiter", "Repartir", "Seguir", "Wznów", "Retomar", "Riprendi", "Verder", "Pokračuj", "Fortsätt", "Devam et", "Вперед", "Вперёд"}},
    {"empty answer", "message box",
     {"Enter Value!", "Gib eine Zahl ein!", "Écris un nombre !", "¡Escribe un número!", "Wpisz liczbę!", "Digite um número!", "Scrivi un numero!", "Typ een getal!", "Napiš číslo!", "Skriv ett tal!", "Bir sayı yaz!", "Введи число!", "Введи число!"}},
    {"tables viewed", "ListView1/log row 1",
     {"Viewed Numbrook", "Numbrook angesehen", "Numbrook regardé", "Numbrook visto", "Oglądano Numbrook", "Numbrook visto", "Numbrook guardato", "Numbrook bekeken", "Prohlédnuto: Numbrook", "Tittade på Numbrook", "Numbrook’a bakıldı", "Перегляд: Numbrook", "Просмотр: Numbrook"}},
    {"three answers, one wrong", "ListView1/reads row 2",
     {"Right answer", "Richtige Antwort", "Bonne réponse", "Respuesta correcta", "Dobra odpowiedź", "Resposta certa", "Risposta giusta", "Goed antwoord", "Správná odpověď", "Rätt svar", "Doğru cevap", "Правильна відповідь", "Правильный ответ"}},
    {"three answers, one wrong", "ListView1/reads row 3",
     {"Wrong answer", "Falsche Antwort", "Mauvaise réponse", "Respuesta incorrecta", "Zła odpowiedź", "Resposta errada", "Risposta sbagliata", "Fout antwoord", "Špatná odpověď", "Fel svar", "Yanlış cevap", "Неправильна відповідь", "Неправильный ответ"}},
    {"three answers, one wrong", "ListView1/copied header",
     {"Row\tNo\tTest\tCorrect\tTime", "Zeile\tNr.\tAufgabe\tLösung\tZeit", "Ligne\tN°\tCalcul\tSolution\tTemps", "Fila\tN.º\tOperación\tSolución\tTiempo", "Wiersz\tNr\tDziałanie\tWynik\tCzas", "Linha\tNº\tConta\tCerto\tTempo", "Riga\tN.\tOperazione\tRisultato\tTempo", "Rij\tNr.\tSom\tUitkomst\tTijd", "Řádek\tČ.\tPříklad\tVýsledek\tČas", "Rad\tNr\tUppgift\tSvar\tTid", "Satır\tNo\tİşlem\tCevap\tSüre", "Рядок\t№\tПриклад\tВідповідь\tЧас", "Строка\t№\tПример\tОтвет\tВремя"}},

};

// Every text of the window that is translated, in the program's own English.
const std::pair<const char*, const char*> English[] = {
    {"PageControl1/tab 0", "Learn"},
    {"PageControl1/tab 1", "Result"},
    {"PageControl1/tab 2", "Settings"},
    {"PageControl1/tab 3", "Multiplication Matrix"},
    {"PageControl1/tab 4", "Numbrook"},
    {"PageControl1/tab 5", "About"},
    {"Button14", "Start Test"},
    {"Button15", "Stop"},
    {"Button13", "Clear All"},
    {"Button16", "Exit"},
    {"Button11", "Clear"},
    {"Button12", "Enter"},
    {"Label25", "---  Use the keyboard or mouse  ---"},
    {"Label8", "Time"},
    {"Label5", "Press Start"},
    {"ListView1/column 1", "No"},
    {"ListView1/column 2", "Test"},
    {"ListView1/column 3", "Correct"},
    {"ListView1/column 4", "Time"},
    {"ClearList1/menu", "Clear List"},
    {"GroupBox2/title", " Range Table "},
    {"Label26", "From"},
    {"Label1", "To"},
    {"GroupBox3/title", " Number of Tests "},
    {"ComboNumber/title", " Test Selection "},
    {"ComboNumber/item 0", "Random Number x Random Number"},
    {"ComboNumber/item 1", "Selected Number x Serial Number"},
    {"ComboNumber/item 2", "Selected Number x Random Number"},
    {"ComboNumber/item 3", "From Incorrect Answers"},
    {"Label9", "x 1,2,3..."},
    {"Label19", "x ?,?,?..."},
    {"ComboSelect/description", "The number of Selected Number x Serial Number"},
    {"ComboSelect2/description", "The number of Selected Number x Random Number"},
    {"GroupBox1/title", " Test Time "},
    {"Label20", "Hour"},
    {"Label21", "Minutes"},
    {"Label22", "Seconds"},
    {"CheckBox3", " Stop After Exceeding Test   Of Time"},
    {"CheckBox1", "Show Correct Value"},
    {"CheckBox2", "Clear Result IF New"},
    {"Label13", "For my son."},
    {"Label3", "If you find any errors or have suggestions please send me an email."},
};

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsTheInterfaceLanguages_data();
    void languageFollowsTheInterfaceLanguages();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void englishIsTheProgramsOwn_data();
    void englishIsTheProgramsOwn();
    void messageBoxButtonsSpeakTheLanguage();
    void noTwoCommandsShareACaption_data();
    void noTwoCommandsShareACaption();
};

void TranslationsTest::languageFollowsTheInterfaceLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("no language at all") << QStringList{} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("US English") << QStringList{"en-US"} << "";
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German speaks German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Canadian French speaks French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Mexican Spanish speaks Spanish") << QStringList{"es-MX"} << "es";
    QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("European Portuguese is not Brazilian") << QStringList{"pt-PT"} << "";
    QTest::newRow("Swiss Italian speaks Italian") << QStringList{"it-CH"} << "it";
    QTest::newRow("Belgian Dutch speaks Dutch") << QStringList{"nl-BE"} << "nl";
    QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << "uk";
    QTest::newRow("an unspoken language falls to the next") << QStringList{"fi-FI", "es-ES"} << "es";
    QTest::newRow("English first wins over a spoken one") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("a spoken one first wins over English") << QStringList{"pl-PL", "en-US"} << "pl";
}

void TranslationsTest::languageFollowsTheInterfaceLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(LanguagePack::choose(uiLanguages), chosen);
}

void TranslationsTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    for (const Expected& e : PerLanguage)
        for (int column = 0; column < LanguageCount; ++column)
            QTest::addRow("%s, %s: %s", Languages[column], e.scenario, e.address)
                << Languages[column] << e.scenario << e.address << QString::fromUtf8(e.text[column]);
}

void TranslationsTest::windowSpeaksTheLanguage()
{
    QFETCH(QString, uiLanguage);
    QFETCH(QString, scenario);
    QFETCH(QString, address);
    const LanguagePack pack(LanguagePack::choose({uiLanguage}));
    FormFixture f;
    act(f, scenario);
    QTEST(textAt(f, address), "text");
}

void TranslationsTest::englishIsTheProgramsOwn_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("C locale") << QLocale::c().uiLanguages();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates).uiLanguages();
}

void TranslationsTest::englishIsTheProgramsOwn()
{
    QFETCH(QStringList, uiLanguages);
    const LanguagePack pack(LanguagePack::choose(uiLanguages));
    FormFixture f;
    QStringList differences;
    for (const auto& [address, english] : English)
        if (textAt(f, address) != QLatin1String(english))
            differences.append(QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(address, textAt(f, address), english));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// Qt's own texts come in the same language: the "OK" of a message box.
void TranslationsTest::messageBoxButtonsSpeakTheLanguage()
{
    const LanguagePack pack(LanguagePack::choose({"es-ES"}));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QString("Aceptar"));
}

void TranslationsTest::noTwoCommandsShareACaption_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("scenario");
    // Start-up, a running test, a paused one, an overrun and a finished one: "Stop" changes its
    // caption, and a clash may come with it.
    for (const char* language : Languages)
        for (const char* scenario : {"start-up", "first tick", "paused", "overrun", "three answers, one wrong"})
            QTest::addRow("%s, %s", language, scenario) << language << scenario;
}

// A child who presses the wrong one of two commands with one caption may lose the whole log: in
// every state, on every page, the captions of its push buttons, radio items, check boxes and menu items, the page
// tabs and the buttons below the pages differ from each other, letter case aside.
void TranslationsTest::noTwoCommandsShareACaption()
{
    QFETCH(QString, uiLanguage);
    QFETCH(QString, scenario);
    const LanguagePack pack(LanguagePack::choose({uiLanguage}));
    FormFixture f;
    act(f, scenario);
    const auto* pages = f.get<PageControl>("PageControl1");
    QStringList clashes;
    for (int page = 0; page < pages->count(); ++page) {
        QMap<QString, QString> commands; // caption, case folded -> the command's name
        auto add = [&](const QString& caption, const QString& name) {
            const QString key = QString(caption).remove(u'&').trimmed().toCaseFolded();
            if (commands.contains(key))
                clashes.append(QStringLiteral("page %1: \"%2\" on %3 and %4").arg(page).arg(caption, commands[key], name));
            commands.insert(key, name);
        };
        for (int tab = 0; tab < pages->count(); ++tab)
            add(pages->tabText(tab), QStringLiteral("tab %1").arg(tab));
        for (const char* below : {"Button13", "Button14", "Button15", "Button16"})
            add(f.text(below), below);
        for (const QAbstractButton* button : pages->widget(page)->findChildren<QAbstractButton*>())
            add(button->text(), button->objectName());
        for (const QMenu* menu : pages->widget(page)->findChildren<QMenu*>())
            for (const QAction* item : menu->actions())
                add(item->text(), item->objectName());
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
