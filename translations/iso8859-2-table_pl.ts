<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Skopiuj</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Skopiuj znak %1</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Skopiuj znak (%1)</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>Skopiuj bajt UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>Skopiuj bajty UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Skopiuj %1</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Wyszukaj tekst ze schowka</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Skopiuj naprawiony tekst</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>Tabela ISO 8859-2</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Wybrana drukarka jest nieprawidłowa</translation>
    </message>
</context>
<context>
    <name>LookUp</name>
    <message>
        <source>%1 is %2 (%3): %4</source>
        <translation>%1 to %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1 is not in ISO 8859-2</source>
        <translation>%1 nie występuje w ISO 8859-2</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 nie jest znakiem ISO 8859-2 ani jego zniekształconą postacią</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Tekst</translation>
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
        <translation>jego bajty UTF-8 odczytane jako %1</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>jego bajt odczytany jako %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 odczytane jako %2</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1 dwukrotnie odczytane jako %2</translation>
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
        <translation>brak</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>ten bajt w Windows-1250: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>niezdefiniowany</translation>
    </message>
    <message>
        <source>this byte in Latin-1: %1</source>
        <translation>ten bajt w Latin-1: %1</translation>
    </message>
</context>
<context>
    <name>RepairLookUp</name>
    <message>
        <source>The text is %1; repaired it begins: %2</source>
        <translation>Tekst to %1; po naprawie zaczyna się: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>Części tekstu to %1; po naprawie zaczyna się: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Dwie pomyłki kodowania odczytują tekst jako różne słowa: pozostaje taki, jak przyszedł</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>Części tekstu to %1; po naprawie zaczyna się: %2 (słowa, które dwie pomyłki kodowania odczytują jako różne słowa, pozostają takie, jak przyszły)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Decimal</source>
        <translation>Dziesiętnie</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Szesnastkowo</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ósemkowo</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dwójkowo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>readout name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Current position </source>
        <translation> Bieżąca pozycja </translation>
    </message>
    <message>
        <source> Number in ISO 8859-2 table </source>
        <translation> Numer w tabeli ISO 8859-2 </translation>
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
        <translation> Numer znaku </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Drukuj tabelę</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Skopiuj do schowka</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>Tabela znaków ISO 8859-2</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>Obraz tabeli</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Numer znaku</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Numer w tabeli ISO 8859-2</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Bieżąca pozycja</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Kod dziesiętny od 0 do 255</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Nie wybrano znaku</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, dziesiętnie %2, szesnastkowo %3, ósemkowo %4, dwójkowo %5, kolumna %6, wiersz %7, %8</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>szesnastkowo %1, %2</translation>
    </message>
</context>
</TS>
