<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>CodeTable</name>
    <message>
        <source>x: %1  y: %2</source>
        <translation>x: %1  y: %2</translation>
    </message>
</context>
<context>
    <name>CopyMenu</name>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Karakter másolása: %1</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Karakter másolása (%1)</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>UTF-8 bájt másolása: %1</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>UTF-8 bájtok másolása: %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Másolás: %1</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Vágólap szövegének keresése</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Javított szöveg másolása</translation>
    </message>
    <message>
        <source>Open in Repair Window</source>
        <translation>Megnyitás a javítóablakban</translation>
    </message>
    <message>
        <source>Repair Text…</source>
        <translation>Szöveg javítása…</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>ISO 8859-2 kódtábla</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A kiválasztott nyomtató érvénytelen</translation>
    </message>
</context>
<context>
    <name>LookUp</name>
    <message>
        <source>%1 is %2 (%3): %4</source>
        <translation>%1 valójában %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1 is not in ISO 8859-2</source>
        <translation>%1 nincs benne az ISO 8859-2 kódolásban</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 nem ISO 8859-2 karakter, és nem is egy ilyen karakter elrontott alakja</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>A szöveg</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>MixUp</name>
    <message>
        <source>its UTF-8 bytes read as %1</source>
        <translation>UTF-8 bájtjai %1 kódolásként olvasva</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>bájtja %1 kódolásként olvasva</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 %2 kódolásként olvasva</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1 kétszer %2 kódolásként olvasva</translation>
    </message>
</context>
<context>
    <name>MixUps</name>
    <message>
        <source>UTF-8: %1</source>
        <translation>UTF-8: %1</translation>
    </message>
    <message>
        <source>Windows-1250: %1</source>
        <translation>Windows-1250: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>ez a bájt Windows-1250 kódolásban: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nem definiált</translation>
    </message>
    <message>
        <source>this byte in Latin-1: %1</source>
        <translation>ez a bájt Latin-1 kódolásban: %1</translation>
    </message>
</context>
<context>
    <name>RepairLookUp</name>
    <message>
        <source>The text is %1; repaired it begins: %2</source>
        <translation>A szöveg: %1; javítva így kezdődik: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>A szöveg részei: %1; javítva így kezdődik: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Két keveredés más-más szavaknak olvassa a szöveget: úgy marad, ahogy érkezett</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>A szöveg részei: %1; javítva így kezdődik: %2 (a szavak, amelyeket két keveredés más-más szavaknak olvas, úgy maradnak, ahogy érkeztek)</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>As it came</source>
        <translation>Ahogy érkezett</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Javítva</translation>
    </message>
    <message>
        <source>Text as it came and repaired</source>
        <translation>A szöveg, ahogy érkezett, és javítva</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Helyek</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Megnyitás…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>M&amp;entés</translation>
    </message>
    <message>
        <source>Save Repaired &amp;As…</source>
        <translation>Javított mentése &amp;másként…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Undo Choice</source>
        <translation>Választás &amp;visszavonása</translation>
    </message>
    <message>
        <source>&amp;Redo Choice</source>
        <translation>Választás ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Copy Repaired Text</source>
        <translation>Javított szöveg má&amp;solása</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>Szöveg &amp;beillesztése</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ugrás</translation>
    </message>
    <message>
        <source>&amp;Next Spot</source>
        <translation>&amp;Következő hely</translation>
    </message>
    <message>
        <source>&amp;Previous Spot</source>
        <translation>&amp;Előző hely</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O), paste a text (Ctrl+V) or drop one here.</source>
        <translation>Nyisson meg egy fájlt (Ctrl+O), illesszen be szöveget (Ctrl+V), vagy húzza ide.</translation>
    </message>
    <message>
        <source>Repair text</source>
        <translation>Szöveg javítása</translation>
    </message>
    <message>
        <source>%1 – Repair text</source>
        <translation>%1 – Szöveg javítása</translation>
    </message>
    <message>
        <source>The repair of %1 is not saved.</source>
        <translation>%1 javítása nincs mentve.</translation>
    </message>
    <message>
        <source>Save it first?</source>
        <translation>Menti előbb?</translation>
    </message>
    <message>
        <source>Repairing %1…</source>
        <translation>%1 javítása…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: nothing is shown.</source>
        <translation>%1 megnyitása megszakítva: semmi sem látható.</translation>
    </message>
    <message>
        <source>The text is correct: nothing is highlighted.</source>
        <translation>A szöveg helyes: semmi sincs kiemelve.</translation>
    </message>
    <message>
        <source>Open Text</source>
        <translation>Szöveg megnyitása</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Beillesztett szöveg</translation>
    </message>
    <message>
        <source>Save Repaired Text</source>
        <translation>Javított szöveg mentése</translation>
    </message>
    <message>
        <source>The text is correct: there is nothing to save.</source>
        <translation>A szöveg helyes: nincs mit menteni.</translation>
    </message>
    <message>
        <source>Not saved: %1 has changed on disk since it was opened. Open it again.</source>
        <translation>Nincs mentve: %1 megváltozott a lemezen a megnyitás óta. Nyissa meg újra.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2; nothing was written.</source>
        <translation>%1 nem menthető: %2; semmi sem íródott ki.</translation>
    </message>
    <message>
        <source>Saved the repaired text as %1.</source>
        <translation>A javított szöveg mentve: %1.</translation>
    </message>
    <message>
        <source>%1, if %2</source>
        <translation>%1, ha %2</translation>
    </message>
    <message>
        <source>%1, as It Came</source>
        <translation>%1, ahogy érkezett</translation>
    </message>
    <message>
        <source>Dropped text</source>
        <translation>Áthúzott szöveg</translation>
    </message>
</context>
<context>
    <name>RepairWords</name>
    <message>
        <source>left 1 word as it came: two mix-ups read it as different words</source>
        <translation>1 szó úgy maradt, ahogy érkezett: két keveredés más-más szónak olvassa</translation>
    </message>
    <message>
        <source>words left as they came: %1; two mix-ups read each as different words</source>
        <translation>úgy maradt szavak, ahogy érkeztek: %1; két keveredés mindegyiket más-más szónak olvassa</translation>
    </message>
    <message>
        <source>No mix-up found: the text is left as it came</source>
        <translation>Nem található keveredés: a szöveg úgy marad, ahogy érkezett</translation>
    </message>
    <message>
        <source>characters lost or unreadable on the way restored: %1</source>
        <translation>útközben elveszett vagy olvashatatlan karakterek helyreállítva: %1</translation>
    </message>
    <message>
        <source>characters damaged on the way left as they came: %1</source>
        <translation>útközben sérült, úgy maradt karakterek: %1</translation>
    </message>
    <message>
        <source>%1, not UTF-8</source>
        <translation>%1, nem UTF-8</translation>
    </message>
    <message>
        <source>in parts: %1</source>
        <translation>részben: %1</translation>
    </message>
    <message>
        <source>it is not text: a NUL byte at byte %1</source>
        <translation>ez nem szöveg: NUL bájt a(z) %1. bájtnál</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-8 at byte %1</source>
        <translation>ez nem szöveg: hibás UTF-8 a(z) %1. bájtnál</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-16</source>
        <translation>ez nem szöveg: hibás UTF-16</translation>
    </message>
    <message>
        <source>it is not text: a line longer than 16 MiB</source>
        <translation>ez nem szöveg: 16 MiB-nál hosszabb sor</translation>
    </message>
    <message>
        <source>its code page cannot be told: %1 or %2</source>
        <translation>a kódlap nem dönthető el: %1 vagy %2</translation>
    </message>
    <message>
        <source>%1: %2 should be %3</source>
        <translation>%1: %2 helyesen %3</translation>
    </message>
    <message>
        <source>%1 is %2, as chosen (%3)</source>
        <translation>%1 = %2, választás szerint (%3)</translation>
    </message>
    <message>
        <source>%1 if %2</source>
        <translation>%1, ha %2</translation>
    </message>
    <message>
        <source>%1 left as it came: %2</source>
        <translation>%1 úgy maradt, ahogy érkezett: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>%1. sor, %2. oszlop</translation>
    </message>
    <message>
        <source>%1: %2, left as it came</source>
        <translation>%1: %2, úgy maradt, ahogy érkezett</translation>
    </message>
    <message>
        <source>%1: %2, repaired %3</source>
        <translation>%1: %2, javítva: %3</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Decimal</source>
        <translation>Decimális</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimális</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktális</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Bináris</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>readout name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Current position </source>
        <translation> Aktuális pozíció </translation>
    </message>
    <message>
        <source> Number in ISO 8859-2 table </source>
        <translation> Szám az ISO 8859-2 táblában </translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Dec:</translation>
    </message>
    <message>
        <source>Hexadecimal:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Okt:</translation>
    </message>
    <message>
        <source>Binary:</source>
        <translation>Bin:</translation>
    </message>
    <message>
        <source> Number of character </source>
        <translation> Karakter száma </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tábla nyomtatása</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>ISO 8859-2 karaktertábla</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>A tábla képe</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Karakter száma</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Szám az ISO 8859-2 táblában</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Aktuális pozíció</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Decimális kód 0 és 255 között</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Nincs kijelölt karakter</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, decimálisan %2, hexadecimálisan %3, oktálisan %4, binárisan %5, %6. oszlop, %7. sor, %8</translation>
    </message>
    <message>
        <source>Looked-up text</source>
        <translation>Keresett szöveg</translation>
    </message>
    <message>
        <source>Cannot open the repair window: %1</source>
        <translation>A javítóablak nem nyitható meg: %1</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>hexadecimálisan %1, %2</translation>
    </message>
</context>
</TS>
