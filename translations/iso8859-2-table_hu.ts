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
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>hexadecimálisan %1, %2</translation>
    </message>
</context>
</TS>
