<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Kopírovat znak %1</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Kopírovat znak (%1)</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>Kopírovat bajt UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>Kopírovat bajty UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopírovat %1</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Vyhledat text ze schránky</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Kopírovat opravený text</translation>
    </message>
    <message>
        <source>Open in Repair Window</source>
        <translation>Otevřít v okně opravy</translation>
    </message>
    <message>
        <source>Repair Text…</source>
        <translation>Opravit text…</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>Tabulka ISO 8859-2</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Vybraná tiskárna není platná</translation>
    </message>
</context>
<context>
    <name>LookUp</name>
    <message>
        <source>%1 is %2 (%3): %4</source>
        <translation>%1 je %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1 is not in ISO 8859-2</source>
        <translation>%1 není v ISO 8859-2</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 není znak ISO 8859-2 ani jeho zkomolená podoba</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>MixUp</name>
    <message>
        <source>its UTF-8 bytes read as %1</source>
        <translation>jeho bajty UTF-8 přečtené jako %1</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>jeho bajt přečtený jako %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 přečtené jako %2</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1 dvakrát přečtené jako %2</translation>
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
        <translation>žádný</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>tento bajt ve Windows-1250: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinováno</translation>
    </message>
    <message>
        <source>this byte in Latin-1: %1</source>
        <translation>tento bajt v Latin-1: %1</translation>
    </message>
</context>
<context>
    <name>RepairLookUp</name>
    <message>
        <source>The text is %1; repaired it begins: %2</source>
        <translation>Text je %1; opravený začíná: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>Části textu jsou %1; opravený začíná: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Dvě záměny čtou text jako různá slova: zůstává, jak přišel</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>Části textu jsou %1; opravený začíná: %2 (slova, která dvě záměny čtou jako různá slova, zůstávají, jak přišla)</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>As it came</source>
        <translation>Jak přišel</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Opravený</translation>
    </message>
    <message>
        <source>Text as it came and repaired</source>
        <translation>Text, jak přišel, a opravený</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Místa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save Repaired &amp;As…</source>
        <translation>Uložit opravený &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Undo Choice</source>
        <translation>&amp;Vrátit volbu</translation>
    </message>
    <message>
        <source>&amp;Redo Choice</source>
        <translation>&amp;Znovu provést volbu</translation>
    </message>
    <message>
        <source>&amp;Copy Repaired Text</source>
        <translation>&amp;Kopírovat opravený text</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>V&amp;ložit text</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Přejít</translation>
    </message>
    <message>
        <source>&amp;Next Spot</source>
        <translation>&amp;Další místo</translation>
    </message>
    <message>
        <source>&amp;Previous Spot</source>
        <translation>&amp;Předchozí místo</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O), paste a text (Ctrl+V) or drop one here.</source>
        <translation>Otevřete soubor (Ctrl+O), vložte text (Ctrl+V) nebo jej sem přetáhněte.</translation>
    </message>
    <message>
        <source>Repair text</source>
        <translation>Oprava textu</translation>
    </message>
    <message>
        <source>%1 – Repair text</source>
        <translation>%1 – Oprava textu</translation>
    </message>
    <message>
        <source>The repair of %1 is not saved.</source>
        <translation>Oprava textu %1 není uložena.</translation>
    </message>
    <message>
        <source>Save it first?</source>
        <translation>Uložit ji nejdříve?</translation>
    </message>
    <message>
        <source>Repairing %1…</source>
        <translation>Opravuje se %1…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nelze otevřít %1: %2</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: nothing is shown.</source>
        <translation>Otevírání %1 bylo zrušeno: nic se nezobrazuje.</translation>
    </message>
    <message>
        <source>The text is correct: nothing is highlighted.</source>
        <translation>Text je správný: nic není zvýrazněno.</translation>
    </message>
    <message>
        <source>Open Text</source>
        <translation>Otevřít text</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Vložený text</translation>
    </message>
    <message>
        <source>Save Repaired Text</source>
        <translation>Uložit opravený text</translation>
    </message>
    <message>
        <source>The text is correct: there is nothing to save.</source>
        <translation>Text je správný: není co ukládat.</translation>
    </message>
    <message>
        <source>Not saved: %1 has changed on disk since it was opened. Open it again.</source>
        <translation>Neuloženo: %1 se od otevření na disku změnil. Otevřete jej znovu.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2; nothing was written.</source>
        <translation>Nelze uložit %1: %2; nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>Saved the repaired text as %1.</source>
        <translation>Opravený text uložen jako %1.</translation>
    </message>
    <message>
        <source>%1, if %2</source>
        <translation>%1, je-li to %2</translation>
    </message>
    <message>
        <source>%1, as It Came</source>
        <translation>%1, jak přišlo</translation>
    </message>
    <message>
        <source>Dropped text</source>
        <translation>Přetažený text</translation>
    </message>
</context>
<context>
    <name>RepairWords</name>
    <message>
        <source>left 1 word as it came: two mix-ups read it as different words</source>
        <translation>1 slovo ponecháno, jak přišlo: dvě záměny je čtou jako různá slova</translation>
    </message>
    <message>
        <source>words left as they came: %1; two mix-ups read each as different words</source>
        <translation>slova ponechaná, jak přišla: %1; dvě záměny čtou každé jako různá slova</translation>
    </message>
    <message>
        <source>No mix-up found: the text is left as it came</source>
        <translation>Žádná záměna nenalezena: text zůstává, jak přišel</translation>
    </message>
    <message>
        <source>characters lost or unreadable on the way restored: %1</source>
        <translation>obnovené znaky ztracené nebo nečitelné cestou: %1</translation>
    </message>
    <message>
        <source>characters damaged on the way left as they came: %1</source>
        <translation>znaky poškozené cestou ponechané, jak přišly: %1</translation>
    </message>
    <message>
        <source>%1, not UTF-8</source>
        <translation>%1, ne UTF-8</translation>
    </message>
    <message>
        <source>in parts: %1</source>
        <translation>po částech: %1</translation>
    </message>
    <message>
        <source>it is not text: a NUL byte at byte %1</source>
        <translation>nejde o text: bajt NUL na bajtu %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-8 at byte %1</source>
        <translation>nejde o text: poškozené UTF-8 na bajtu %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-16</source>
        <translation>nejde o text: poškozené UTF-16</translation>
    </message>
    <message>
        <source>it is not text: a line longer than 16 MiB</source>
        <translation>nejde o text: řádek delší než 16 MiB</translation>
    </message>
    <message>
        <source>its code page cannot be told: %1 or %2</source>
        <translation>nelze určit kódovou stránku: %1, nebo %2</translation>
    </message>
    <message>
        <source>%1: %2 should be %3</source>
        <translation>%1: %2 má být %3</translation>
    </message>
    <message>
        <source>%1 is %2, as chosen (%3)</source>
        <translation>%1 je %2, jak zvoleno (%3)</translation>
    </message>
    <message>
        <source>%1 if %2</source>
        <translation>%1, je-li to %2</translation>
    </message>
    <message>
        <source>%1 left as it came: %2</source>
        <translation>%1 ponecháno, jak přišlo: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>%1: %2, left as it came</source>
        <translation>%1: %2, ponecháno, jak přišlo</translation>
    </message>
    <message>
        <source>%1: %2, repaired %3</source>
        <translation>%1: %2, opraveno %3</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Decimal</source>
        <translation>Desítkově</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnáctkově</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičkově</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojkově</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>readout name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Current position </source>
        <translation> Aktuální pozice </translation>
    </message>
    <message>
        <source> Number in ISO 8859-2 table </source>
        <translation> Číslo v tabulce ISO 8859-2 </translation>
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
        <translation> Číslo znaku </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tisk tabulky</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>Tabulka znaků ISO 8859-2</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>Obrázek tabulky</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Číslo znaku</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Číslo v tabulce ISO 8859-2</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Aktuální pozice</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Desítkový kód od 0 do 255</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Není vybrán žádný znak</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, desítkově %2, šestnáctkově %3, osmičkově %4, dvojkově %5, sloupec %6, řádek %7, %8</translation>
    </message>
    <message>
        <source>Looked-up text</source>
        <translation>Vyhledaný text</translation>
    </message>
    <message>
        <source>Cannot open the repair window: %1</source>
        <translation>Okno opravy nelze otevřít: %1</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>šestnáctkově %1, %2</translation>
    </message>
</context>
</TS>
