<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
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
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Kopiraj znak %1</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Kopiraj znak (%1)</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>Kopiraj UTF-8 bajt %1</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>Kopiraj UTF-8 bajtove %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopiraj %1</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Potraži tekst iz međuspremnika</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Kopiraj popravljeni tekst</translation>
    </message>
    <message>
        <source>Open in Repair Window</source>
        <translation>Otvori u prozoru za popravak</translation>
    </message>
    <message>
        <source>Repair Text…</source>
        <translation>Popravi tekst…</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>Tablica ISO 8859-2</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Odabrani pisač nije valjan</translation>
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
        <translation>%1 nije u ISO 8859-2</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 nije znak ISO 8859-2 ni njegov iskrivljeni oblik</translation>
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
        <translation>njegovi UTF-8 bajtovi pročitani kao %1</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>njegov bajt pročitan kao %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 pročitan kao %2</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1 dvaput pročitan kao %2</translation>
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
        <translation>nema</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>ovaj bajt u Windows-1250: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefiniran</translation>
    </message>
    <message>
        <source>this byte in Latin-1: %1</source>
        <translation>ovaj bajt u Latin-1: %1</translation>
    </message>
</context>
<context>
    <name>RepairLookUp</name>
    <message>
        <source>The text is %1; repaired it begins: %2</source>
        <translation>Tekst je %1; popravljen počinje: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>Dijelovi teksta su %1; popravljen počinje: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Dvije zamjene čitaju tekst kao različite riječi: ostaje kakav je stigao</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>Dijelovi teksta su %1; popravljen počinje: %2 (riječi koje dvije zamjene čitaju kao različite riječi ostaju kakve su stigle)</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>As it came</source>
        <translation>Kakav je stigao</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Popravljeno</translation>
    </message>
    <message>
        <source>Text as it came and repaired</source>
        <translation>Tekst kakav je stigao i popravljen</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Mjesta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otvori…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spremi</translation>
    </message>
    <message>
        <source>Save Repaired &amp;As…</source>
        <translation>Spremi popravljeno &amp;kao…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uređivanje</translation>
    </message>
    <message>
        <source>&amp;Undo Choice</source>
        <translation>&amp;Poništi odabir</translation>
    </message>
    <message>
        <source>&amp;Redo Choice</source>
        <translation>Po&amp;novi odabir</translation>
    </message>
    <message>
        <source>&amp;Copy Repaired Text</source>
        <translation>&amp;Kopiraj popravljeni tekst</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>&amp;Zalijepi tekst</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Idi</translation>
    </message>
    <message>
        <source>&amp;Next Spot</source>
        <translation>&amp;Sljedeće mjesto</translation>
    </message>
    <message>
        <source>&amp;Previous Spot</source>
        <translation>&amp;Prethodno mjesto</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O), paste a text (Ctrl+V) or drop one here.</source>
        <translation>Otvorite datoteku (Ctrl+O), zalijepite tekst (Ctrl+V) ili ga ispustite ovdje.</translation>
    </message>
    <message>
        <source>Repair text</source>
        <translation>Popravak teksta</translation>
    </message>
    <message>
        <source>%1 – Repair text</source>
        <translation>%1 – Popravak teksta</translation>
    </message>
    <message>
        <source>The repair of %1 is not saved.</source>
        <translation>Popravak %1 nije spremljen.</translation>
    </message>
    <message>
        <source>Save it first?</source>
        <translation>Spremiti ga najprije?</translation>
    </message>
    <message>
        <source>Repairing %1…</source>
        <translation>Popravljam %1…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nije moguće otvoriti %1: %2</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: nothing is shown.</source>
        <translation>Otvaranje %1 je otkazano: ništa nije prikazano.</translation>
    </message>
    <message>
        <source>The text is correct: nothing is highlighted.</source>
        <translation>Tekst je ispravan: ništa nije istaknuto.</translation>
    </message>
    <message>
        <source>Open Text</source>
        <translation>Otvori tekst</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Zalijepljeni tekst</translation>
    </message>
    <message>
        <source>Save Repaired Text</source>
        <translation>Spremi popravljeni tekst</translation>
    </message>
    <message>
        <source>The text is correct: there is nothing to save.</source>
        <translation>Tekst je ispravan: nema se što spremiti.</translation>
    </message>
    <message>
        <source>Not saved: %1 has changed on disk since it was opened. Open it again.</source>
        <translation>Nije spremljeno: %1 se promijenila na disku otkad je otvorena. Otvorite je ponovno.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2; nothing was written.</source>
        <translation>Nije moguće spremiti %1: %2; ništa nije zapisano.</translation>
    </message>
    <message>
        <source>Saved the repaired text as %1.</source>
        <translation>Popravljeni tekst spremljen kao %1.</translation>
    </message>
    <message>
        <source>%1, if %2</source>
        <translation>%1, ako je %2</translation>
    </message>
    <message>
        <source>%1, as It Came</source>
        <translation>%1, kakvo je stiglo</translation>
    </message>
    <message>
        <source>Dropped text</source>
        <translation>Ispušteni tekst</translation>
    </message>
</context>
<context>
    <name>RepairWords</name>
    <message>
        <source>left 1 word as it came: two mix-ups read it as different words</source>
        <translation>1 riječ ostavljena kakva je stigla: dvije zamjene čitaju je kao različite riječi</translation>
    </message>
    <message>
        <source>words left as they came: %1; two mix-ups read each as different words</source>
        <translation>riječi ostavljene kakve su stigle: %1; dvije zamjene čitaju svaku kao različite riječi</translation>
    </message>
    <message>
        <source>No mix-up found: the text is left as it came</source>
        <translation>Nije pronađena zamjena: tekst ostaje kakav je stigao</translation>
    </message>
    <message>
        <source>characters lost or unreadable on the way restored: %1</source>
        <translation>vraćeni znakovi izgubljeni ili nečitljivi usput: %1</translation>
    </message>
    <message>
        <source>characters damaged on the way left as they came: %1</source>
        <translation>znakovi oštećeni usput ostavljeni kakvi su stigli: %1</translation>
    </message>
    <message>
        <source>%1, not UTF-8</source>
        <translation>%1, nije UTF-8</translation>
    </message>
    <message>
        <source>in parts: %1</source>
        <translation>djelomično: %1</translation>
    </message>
    <message>
        <source>it is not text: a NUL byte at byte %1</source>
        <translation>nije tekst: bajt NUL na bajtu %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-8 at byte %1</source>
        <translation>nije tekst: neispravan UTF-8 na bajtu %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-16</source>
        <translation>nije tekst: neispravan UTF-16</translation>
    </message>
    <message>
        <source>it is not text: a line longer than 16 MiB</source>
        <translation>nije tekst: redak dulji od 16 MiB</translation>
    </message>
    <message>
        <source>its code page cannot be told: %1 or %2</source>
        <translation>ne može se odrediti kodna stranica: %1 ili %2</translation>
    </message>
    <message>
        <source>%1: %2 should be %3</source>
        <translation>%1: %2 treba biti %3</translation>
    </message>
    <message>
        <source>%1 is %2, as chosen (%3)</source>
        <translation>%1 je %2, prema odabiru (%3)</translation>
    </message>
    <message>
        <source>%1 if %2</source>
        <translation>%1, ako je %2</translation>
    </message>
    <message>
        <source>%1 left as it came: %2</source>
        <translation>%1 ostavljeno kakvo je stiglo: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>redak %1, stupac %2</translation>
    </message>
    <message>
        <source>%1: %2, left as it came</source>
        <translation>%1: %2, ostavljeno kakvo je stiglo</translation>
    </message>
    <message>
        <source>%1: %2, repaired %3</source>
        <translation>%1: %2, popravljeno %3</translation>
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
        <translation>Dekadski</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Heksadekadski</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktalni</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binarni</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>readout name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Current position </source>
        <translation> Trenutni položaj </translation>
    </message>
    <message>
        <source> Number in ISO 8859-2 table </source>
        <translation> Broj u tablici ISO 8859-2 </translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Dek:</translation>
    </message>
    <message>
        <source>Hexadecimal:</source>
        <translation>Heks:</translation>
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
        <translation> Broj znaka </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Ispiši tablicu</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Kopiraj znak</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>Tablica znakova ISO 8859-2</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>Slika tablice</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Broj znaka</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Broj u tablici ISO 8859-2</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Trenutni položaj</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Dekadski kod od 0 do 255</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Nijedan znak nije odabran</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, dekadski %2, heksadekadski %3, oktalni %4, binarni %5, stupac %6, redak %7, %8</translation>
    </message>
    <message>
        <source>Looked-up text</source>
        <translation>Traženi tekst</translation>
    </message>
    <message>
        <source>Cannot open the repair window: %1</source>
        <translation>Prozor za popravak ne može se otvoriti: %1</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>heksadekadski %1, %2</translation>
    </message>
</context>
</TS>
