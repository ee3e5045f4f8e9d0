// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own words around the window, in every language the program speaks, and the choice of
// language by the program's own rule: the page's "?lang=" first, then the browser's languages;
// the first that is English, or that Numbrook speaks, wins; English when none is. The words are
// the program's: informal, as to a child, with each language's name for the program's "Exit".
// "stopped" and "damaged" (the program did not arrive whole) are said to the child; the technical
// reason goes on a line of its own below it.
"use strict";

const PAGE_TEXTS = {
    en: {
        loading: "Loading Numbrook…",
        noWebAssembly: "This browser cannot run WebAssembly, and Numbrook needs it. Please open this page in a recent Chrome, Edge, Firefox or Safari.",
        noWebGL: "This browser has WebGL switched off, and Numbrook draws its window with it. Please switch WebGL on in the browser's settings, or open this page in another browser.",
        ended: "Numbrook has ended. To practise again, press the button below or reload the page.",
        again: "Start Numbrook again",
        stopped: "Numbrook has stopped. Reload the page to start it again.",
        damaged: "Numbrook did not arrive whole. Press the button below to load it once more.",
    },
    de: {
        loading: "Numbrook wird geladen …",
        noWebAssembly: "Dieser Browser kann kein WebAssembly ausführen, und Numbrook braucht es. Öffne diese Seite bitte in einem aktuellen Chrome, Edge, Firefox oder Safari.",
        noWebGL: "In diesem Browser ist WebGL ausgeschaltet, und Numbrook zeichnet sein Fenster damit. Schalte WebGL bitte in den Einstellungen des Browsers ein oder öffne diese Seite in einem anderen Browser.",
        ended: "Numbrook ist beendet. Um wieder zu üben, drück auf den Knopf unten oder lade die Seite neu.",
        again: "Numbrook neu starten",
        stopped: "Numbrook wurde angehalten. Lade die Seite neu, um es wieder zu starten.",
        damaged: "Numbrook ist nicht ganz angekommen. Drück auf den Knopf unten, um es noch einmal zu laden.",
    },
    fr: {
        loading: "Chargement de Numbrook…",
        noWebAssembly: "Ce navigateur ne sait pas exécuter WebAssembly, dont Numbrook a besoin. Ouvre cette page dans un Chrome, Edge, Firefox ou Safari récent.",
        noWebGL: "WebGL est désactivé dans ce navigateur, et Numbrook s’en sert pour dessiner sa fenêtre. Active WebGL dans les réglages du navigateur, ou ouvre cette page dans un autre navigateur.",
        ended: "Numbrook est terminé. Pour t’entraîner encore, appuie sur le bouton ci-dessous ou recharge la page.",
        again: "Relancer Numbrook",
        stopped: "Numbrook s’est arrêté. Recharge la page pour le relancer.",
        damaged: "Numbrook n’est pas arrivé en entier. Appuie sur le bouton ci-dessous pour le charger encore une fois.",
    },
    es: {
        loading: "Cargando Numbrook…",
        noWebAssembly: "Este navegador no puede ejecutar WebAssembly, y Numbrook lo necesita. Abre esta página en un Chrome, Edge, Firefox o Safari reciente.",
        noWebGL: "Este navegador tiene WebGL desactivado, y Numbrook dibuja su ventana con él. Activa WebGL en la configuración del navegador o abre esta página en otro navegador.",
        ended: "Numbrook se ha cerrado. Para volver a practicar, pulsa el botón de abajo o recarga la página.",
        again: "Abrir Numbrook de nuevo",
        stopped: "Numbrook se ha detenido. Recarga la página para volver a abrirlo.",
        damaged: "Numbrook no ha llegado completo. Pulsa el botón de abajo para cargarlo otra vez.",
    },
    pl: {
        loading: "Ładowanie programu Numbrook…",
        noWebAssembly: "Ta przeglądarka nie obsługuje WebAssembly, a Numbrook go potrzebuje. Otwórz tę stronę w aktualnej przeglądarce Chrome, Edge, Firefox lub Safari.",
        noWebGL: "W tej przeglądarce WebGL jest wyłączony, a Numbrook rysuje nim swoje okno. Włącz WebGL w ustawieniach przeglądarki albo otwórz tę stronę w innej przeglądarce.",
        ended: "Program Numbrook został zamknięty. Aby znowu poćwiczyć, naciśnij przycisk poniżej albo odśwież stronę.",
        again: "Uruchom Numbrook ponownie",
        stopped: "Program Numbrook zatrzymał się. Odśwież stronę, aby uruchomić go ponownie.",
        damaged: "Program Numbrook nie dotarł w całości. Naciśnij przycisk poniżej, aby wczytać go jeszcze raz.",
    },
    pt_BR: {
        loading: "Carregando o Numbrook…",
        noWebAssembly: "Este navegador não consegue executar WebAssembly, e o Numbrook precisa dele. Abra esta página em um Chrome, Edge, Firefox ou Safari recente.",
        noWebGL: "O WebGL está desligado neste navegador, e o Numbrook desenha sua janela com ele. Ligue o WebGL nas configurações do navegador ou abra esta página em outro navegador.",
        ended: "O Numbrook foi fechado. Para praticar de novo, aperte o botão abaixo ou recarregue a página.",
        again: "Abrir o Numbrook de novo",
        stopped: "O Numbrook parou. Recarregue a página para abri-lo de novo.",
        damaged: "O Numbrook não chegou inteiro. Aperte o botão abaixo para carregá-lo de novo.",
    },
    it: {
        loading: "Caricamento di Numbrook…",
        noWebAssembly: "Questo browser non può eseguire WebAssembly, che serve a Numbrook. Apri questa pagina in una versione recente di Chrome, Edge, Firefox o Safari.",
        noWebGL: "In questo browser WebGL è disattivato, e Numbrook lo usa per disegnare la sua finestra. Attiva WebGL nelle impostazioni del browser o apri questa pagina in un altro browser.",
        ended: "Numbrook è stato chiuso. Per esercitarti ancora, premi il pulsante qui sotto o ricarica la pagina.",
        again: "Riapri Numbrook",
        stopped: "Numbrook si è fermato. Ricarica la pagina per riaprirlo.",
        damaged: "Numbrook non è arrivato per intero. Premi il pulsante qui sotto per caricarlo di nuovo.",
    },
    nl: {
        loading: "Numbrook wordt geladen…",
        noWebAssembly: "Deze browser kan geen WebAssembly uitvoeren, en Numbrook heeft dat nodig. Open deze pagina in een recente Chrome, Edge, Firefox of Safari.",
        noWebGL: "In deze browser staat WebGL uit, en Numbrook tekent zijn venster daarmee. Zet WebGL aan in de instellingen van de browser, of open deze pagina in een andere browser.",
        ended: "Numbrook is afgesloten. Wil je weer oefenen, druk dan op de knop hieronder of laad de pagina opnieuw.",
        again: "Numbrook opnieuw starten",
        stopped: "Numbrook is gestopt. Laad de pagina opnieuw om het weer te starten.",
        damaged: "Numbrook is niet helemaal aangekomen. Druk op de knop hieronder om het nog een keer te laden.",
    },
    cs: {
        loading: "Načítá se Numbrook…",
        noWebAssembly: "Tento prohlížeč neumí spustit WebAssembly, které Numbrook potřebuje. Otevři tuto stránku v aktuálním prohlížeči Chrome, Edge, Firefox nebo Safari.",
        noWebGL: "Tento prohlížeč má vypnuté WebGL, kterým Numbrook kreslí své okno. Zapni WebGL v nastavení prohlížeče, nebo otevři tuto stránku v jiném prohlížeči.",
        ended: "Numbrook skončil. Chceš-li znovu cvičit, stiskni tlačítko níže nebo stránku načti znovu.",
        again: "Spustit Numbrook znovu",
        stopped: "Numbrook se zastavil. Načti stránku znovu a Numbrook se spustí.",
        damaged: "Numbrook nedorazil celý. Stiskni tlačítko níže a načte se znovu.",
    },
    sv: {
        loading: "Numbrook laddas…",
        noWebAssembly: "Den här webbläsaren kan inte köra WebAssembly, och Numbrook behöver det. Öppna sidan i en aktuell Chrome, Edge, Firefox eller Safari.",
        noWebGL: "WebGL är avstängt i den här webbläsaren, och Numbrook ritar sitt fönster med det. Slå på WebGL i webbläsarens inställningar, eller öppna sidan i en annan webbläsare.",
        ended: "Numbrook har avslutats. Vill du öva igen, tryck på knappen nedanför eller ladda om sidan.",
        again: "Starta Numbrook igen",
        stopped: "Numbrook stannade. Ladda om sidan för att starta det igen.",
        damaged: "Numbrook kom inte fram helt. Tryck på knappen nedanför för att ladda det en gång till.",
    },
    tr: {
        loading: "Numbrook yükleniyor…",
        noWebAssembly: "Bu tarayıcı WebAssembly çalıştıramıyor, Numbrook’un ise buna ihtiyacı var. Bu sayfayı güncel bir Chrome, Edge, Firefox ya da Safari’de aç.",
        noWebGL: "Bu tarayıcıda WebGL kapalı, Numbrook ise penceresini onunla çiziyor. Tarayıcının ayarlarından WebGL’i aç ya da bu sayfayı başka bir tarayıcıda aç.",
        ended: "Numbrook kapandı. Yeniden çalışmak için aşağıdaki düğmeye bas ya da sayfayı yenile.",
        again: "Numbrook’u yeniden başlat",
        stopped: "Numbrook durdu. Yeniden başlatmak için sayfayı yenile.",
        damaged: "Numbrook eksik geldi. Yeniden yüklemek için aşağıdaki düğmeye bas.",
    },
    uk: {
        loading: "Numbrook завантажується…",
        noWebAssembly: "Цей браузер не вміє запускати WebAssembly, а Numbrook без нього не працює. Відкрий цю сторінку в новій версії Chrome, Edge, Firefox або Safari.",
        noWebGL: "У цьому браузері вимкнено WebGL, а Numbrook малює ним своє вікно. Увімкни WebGL у налаштуваннях браузера або відкрий цю сторінку в іншому браузері.",
        ended: "Numbrook завершив роботу. Щоб знову потренуватися, натисни кнопку нижче або перезавантаж сторінку.",
        again: "Запустити Numbrook знову",
        stopped: "Numbrook зупинився. Перезавантаж сторінку, щоб запустити його знову.",
        damaged: "Numbrook завантажився не повністю. Натисни кнопку нижче, щоб завантажити його ще раз.",
    },
    ru: {
        loading: "Numbrook загружается…",
        noWebAssembly: "Этот браузер не умеет запускать WebAssembly, а Numbrook без него не работает. Открой эту страницу в новой версии Chrome, Edge, Firefox или Safari.",
        noWebGL: "В этом браузере выключен WebGL, а Numbrook рисует им своё окно. Включи WebGL в настройках браузера или открой эту страницу в другом браузере.",
        ended: "Numbrook завершил работу. Чтобы снова потренироваться, нажми кнопку ниже или перезагрузи страницу.",
        again: "Запустить Numbrook снова",
        stopped: "Numbrook остановился. Перезагрузи страницу, чтобы запустить его снова.",
        damaged: "Numbrook загрузился не полностью. Нажми кнопку ниже, чтобы загрузить его ещё раз.",
    },
};

// "de-AT" is spoken as German, "pt" and "pt-BR" as Brazilian Portuguese; "pt-PT" is not spoken.
function pageLanguage(wanted) {
    for (const tag of wanted) {
        const [language, region] = tag.toLowerCase().split(/[-_]/);
        if (language === "en")
            return "en";
        if (language === "pt") {
            if (!region || region === "br")
                return "pt_BR";
            continue;
        }
        // The page's own languages only: "constructor" or "toString" is in every object.
        if (Object.prototype.hasOwnProperty.call(PAGE_TEXTS, language))
            return language;
    }
    return "en";
}
