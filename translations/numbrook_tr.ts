<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutPage</name>
    <message>
        <source>For my son.</source>
        <translation>Oğlum için.</translation>
    </message>
    <message>
        <source>If you find any errors or have suggestions please send me an email.</source>
        <translation>Hata bulursan ya da bir fikrin olursa bana e-posta gönder.</translation>
    </message>
</context>
<context>
    <name>LearnPage</name>
    <message>
        <source>Clear</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>---  Use the keyboard or mouse  ---</source>
        <translation>---  Klavyeyi ya da fareyi kullan  ---</translation>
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
        <translation>Doğru cevap</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Yanlış cevap</translation>
    </message>
    <message>
        <source>Viewed Numbrook</source>
        <translation>Numbrook’a bakıldı</translation>
    </message>
    <message>
        <source>Viewed tables</source>
        <translation>Çarpım tablosuna bakıldı</translation>
    </message>
    <message>
        <source>Row	No	Test	Correct	Time</source>
        <translation>Satır	No	İşlem	Doğrusu	Süre</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Learn</source>
        <translation>Öğren</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Çarpım tablosu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>ReferencePages</name>
    <message>
        <source>Multiplication Matrix</source>
        <translation>Çarpım tablosu</translation>
    </message>
    <message>
        <source>Multiplication tables of 1 to 20</source>
        <translation>1’den 20’ye çarpım tabloları</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Doğrusu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Listeyi temizle</translation>
    </message>
    <message>
        <source>Result log</source>
        <translation>Sonuç listesi</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source> Range Table </source>
        <translation> Sayı aralığı </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>To</source>
        <translation>ile</translation>
    </message>
    <message>
        <source> Number of Tests </source>
        <translation> İşlem sayısı </translation>
    </message>
    <message>
        <source> Test Selection </source>
        <translation> Test türü </translation>
    </message>
    <message>
        <source>Random Number x Random Number</source>
        <translation>Rastgele sayı × rastgele sayı</translation>
    </message>
    <message>
        <source>Selected Number x Serial Number</source>
        <translation>Seçilen sayı × sırayla</translation>
    </message>
    <message>
        <source>Selected Number x Random Number</source>
        <translation>Seçilen sayı × rastgele</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Yanlışları tekrarla</translation>
    </message>
    <message>
        <source>The number of Selected Number x Serial Number</source>
        <translation>“Seçilen sayı × sırayla” için sayı</translation>
    </message>
    <message>
        <source>The number of Selected Number x Random Number</source>
        <translation>“Seçilen sayı × rastgele” için sayı</translation>
    </message>
    <message>
        <source> Test Time </source>
        <translation> Test süresi </translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source> Stop After Exceeding Test   Of Time</source>
        <translation> Süre bitince testi durdur</translation>
    </message>
    <message>
        <source>Show Correct Value</source>
        <translation>Doğrusunu göster</translation>
    </message>
    <message>
        <source>Clear Result IF New</source>
        <translation>Başta listeyi temizle</translation>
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
        <translation>Rastgele sayı × rastgele sayı</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Serial Number</source>
        <translation>[ %1] Seçilen sayı × sırayla</translation>
    </message>
    <message>
        <source>[ %1] Selected Number x Random Number</source>
        <translation>[ %1] Seçilen sayı × rastgele</translation>
    </message>
    <message>
        <source>From Incorrect Answers</source>
        <translation>Yanlışları tekrarla</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Number of Tests / Left: [ %1 / %2 ]</source>
        <translation>İşlem / Kalan: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Correct / Incorrect: [ %1 / %2 ]</source>
        <translation>Doğru / Yanlış: [ %1 / %2 ]</translation>
    </message>
    <message>
        <source>Test Time: %1 : %2 : %3</source>
        <translation>Test süresi: %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Total/Current/Left: %1/%2/%3 | Correct/Incorrect: %4/%5</source>
        <translation>Toplam/Şimdi/Kalan: %1/%2/%3 | Doğru/Yanlış: %4/%5</translation>
    </message>
    <message>
        <source>Press Start</source>
        <translation>Başla’ya bas</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Kalan: %1</translation>
    </message>
    <message>
        <source>Exceeded by: %1</source>
        <translation>Aşılan süre: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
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
        <translation>Bir sayı yaz!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” çok büyük.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Devam et</translation>
    </message>
</context>
</TS>
