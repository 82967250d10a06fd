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
    <message>
        <source>Open in Repair Window</source>
        <translation>Otwórz w oknie naprawy</translation>
    </message>
    <message>
        <source>Repair Text…</source>
        <translation>Napraw tekst…</translation>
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
    <name>RepairWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>As it came</source>
        <translation>Jak przyszedł</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Naprawiony</translation>
    </message>
    <message>
        <source>Text as it came and repaired</source>
        <translation>Tekst, jak przyszedł, i naprawiony</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save Repaired &amp;As…</source>
        <translation>Zapisz naprawiony &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo Choice</source>
        <translation>&amp;Cofnij wybór</translation>
    </message>
    <message>
        <source>&amp;Redo Choice</source>
        <translation>P&amp;onów wybór</translation>
    </message>
    <message>
        <source>&amp;Copy Repaired Text</source>
        <translation>&amp;Skopiuj naprawiony tekst</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>&amp;Wklej tekst</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>P&amp;rzejdź</translation>
    </message>
    <message>
        <source>&amp;Next Spot</source>
        <translation>&amp;Następne miejsce</translation>
    </message>
    <message>
        <source>&amp;Previous Spot</source>
        <translation>&amp;Poprzednie miejsce</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O), paste a text (Ctrl+V) or drop one here.</source>
        <translation>Otwórz plik (Ctrl+O), wklej tekst (Ctrl+V) lub upuść go tutaj.</translation>
    </message>
    <message>
        <source>Repair text</source>
        <translation>Naprawa tekstu</translation>
    </message>
    <message>
        <source>%1 – Repair text</source>
        <translation>%1 – Naprawa tekstu</translation>
    </message>
    <message>
        <source>The repair of %1 is not saved.</source>
        <translation>Naprawa %1 nie jest zapisana.</translation>
    </message>
    <message>
        <source>Save it first?</source>
        <translation>Zapisać ją najpierw?</translation>
    </message>
    <message>
        <source>Repairing %1…</source>
        <translation>Naprawianie %1…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: nothing is shown.</source>
        <translation>Otwieranie %1 anulowano: nic nie jest wyświetlane.</translation>
    </message>
    <message>
        <source>The text is correct: nothing is highlighted.</source>
        <translation>Tekst jest poprawny: nic nie jest wyróżnione.</translation>
    </message>
    <message>
        <source>Open Text</source>
        <translation>Otwórz tekst</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Wklejony tekst</translation>
    </message>
    <message>
        <source>Save Repaired Text</source>
        <translation>Zapisz naprawiony tekst</translation>
    </message>
    <message>
        <source>The text is correct: there is nothing to save.</source>
        <translation>Tekst jest poprawny: nie ma nic do zapisania.</translation>
    </message>
    <message>
        <source>Not saved: %1 has changed on disk since it was opened. Open it again.</source>
        <translation>Nie zapisano: %1 zmienił się na dysku od otwarcia. Otwórz go ponownie.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2; nothing was written.</source>
        <translation>Nie można zapisać %1: %2; nic nie zapisano.</translation>
    </message>
    <message>
        <source>Saved the repaired text as %1.</source>
        <translation>Zapisano naprawiony tekst jako %1.</translation>
    </message>
    <message>
        <source>%1, if %2</source>
        <translation>%1, jeśli %2</translation>
    </message>
    <message>
        <source>%1, as It Came</source>
        <translation>%1, jak przyszło</translation>
    </message>
    <message>
        <source>Dropped text</source>
        <translation>Upuszczony tekst</translation>
    </message>
</context>
<context>
    <name>RepairWords</name>
    <message>
        <source>left 1 word as it came: two mix-ups read it as different words</source>
        <translation>pozostawiono 1 słowo, jak przyszło: dwie pomyłki kodowania odczytują je jako różne słowa</translation>
    </message>
    <message>
        <source>words left as they came: %1; two mix-ups read each as different words</source>
        <translation>słowa pozostawione, jak przyszły: %1; dwie pomyłki kodowania odczytują każde jako różne słowa</translation>
    </message>
    <message>
        <source>No mix-up found: the text is left as it came</source>
        <translation>Nie znaleziono pomyłki kodowania: tekst pozostaje taki, jak przyszedł</translation>
    </message>
    <message>
        <source>characters lost or unreadable on the way restored: %1</source>
        <translation>przywrócone znaki utracone lub nieczytelne po drodze: %1</translation>
    </message>
    <message>
        <source>characters damaged on the way left as they came: %1</source>
        <translation>znaki uszkodzone po drodze pozostawione, jak przyszły: %1</translation>
    </message>
    <message>
        <source>%1, not UTF-8</source>
        <translation>%1, nie UTF-8</translation>
    </message>
    <message>
        <source>in parts: %1</source>
        <translation>częściowo: %1</translation>
    </message>
    <message>
        <source>it is not text: a NUL byte at byte %1</source>
        <translation>to nie jest tekst: bajt NUL w bajcie %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-8 at byte %1</source>
        <translation>to nie jest tekst: uszkodzone UTF-8 w bajcie %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-16</source>
        <translation>to nie jest tekst: uszkodzone UTF-16</translation>
    </message>
    <message>
        <source>it is not text: a line longer than 16 MiB</source>
        <translation>to nie jest tekst: wiersz dłuższy niż 16 MiB</translation>
    </message>
    <message>
        <source>its code page cannot be told: %1 or %2</source>
        <translation>nie da się ustalić strony kodowej: %1 czy %2</translation>
    </message>
    <message>
        <source>%1: %2 should be %3</source>
        <translation>%1: %2 powinno być %3</translation>
    </message>
    <message>
        <source>%1 is %2, as chosen (%3)</source>
        <translation>%1 to %2, jak wybrano (%3)</translation>
    </message>
    <message>
        <source>%1 if %2</source>
        <translation>%1, jeśli %2</translation>
    </message>
    <message>
        <source>%1 left as it came: %2</source>
        <translation>%1 pozostawiono, jak przyszło: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1: %2, left as it came</source>
        <translation>%1: %2, pozostawiono, jak przyszło</translation>
    </message>
    <message>
        <source>%1: %2, repaired %3</source>
        <translation>%1: %2, naprawiono %3</translation>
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
    <message>
        <source>Looked-up text</source>
        <translation>Wyszukany tekst</translation>
    </message>
    <message>
        <source>Cannot open the repair window: %1</source>
        <translation>Nie można otworzyć okna naprawy: %1</translation>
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
