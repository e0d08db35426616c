<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BIll</name>
    <message>
        <source>The bill cannot be shown.
%1</source>
        <translation>Die Rechnung kann nicht angezeigt werden.
%1</translation>
    </message>
    <message>
        <source>Customer Bill</source>
        <translation>Kundenrechnung</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Item Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>Billentry</name>
    <message>
        <source>BILL MASTER</source>
        <translation>RECHNUNG</translation>
    </message>
    <message>
        <source>Print Bill</source>
        <translation>Rechnung drucken</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>NO CURRENT RECORD</source>
        <translation>KEIN AKTUELLER DATENSATZ</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>Mit der Rücktaste zurück</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>The grand total is not a number</source>
        <translation>Die Gesamtsumme ist keine Zahl</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
</context>
<context>
    <name>DailyExpense</name>
    <message>
        <source>Please Enter the DATE</source>
        <translation>Bitte das DATUM eingeben</translation>
    </message>
    <message>
        <source>Please Enter the AMOUNT IN RS</source>
        <translation>Bitte den BETRAG IN RS eingeben</translation>
    </message>
    <message>
        <source>Please Enter the EXPENSE DETIAL</source>
        <translation>Bitte die AUSGABE beschreiben</translation>
    </message>
    <message>
        <source>The Expense Detail has submitted. Press Escape to exit.</source>
        <translation>Die Ausgabe wurde gespeichert. Mit Escape beenden.</translation>
    </message>
    <message>
        <source>DAILY EXPENSE</source>
        <translation>TAGESAUSGABE</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The connection closed before the save was complete; nothing was stored.</source>
        <translation>Die Verbindung wurde vor dem Ende des Speicherns geschlossen; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>A part of the save failed; nothing was stored.</source>
        <translation>Ein Teil des Speicherns schlug fehl; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>A read of one moment cannot begin in a save.</source>
        <translation>Ein Lesen eines Augenblicks kann nicht während des Speicherns beginnen.</translation>
    </message>
    <message>
        <source>The number %1 is too large.</source>
        <translation>Die Zahl %1 ist zu groß.</translation>
    </message>
    <message>
        <source>The disk is full: the file %1 could not be written.</source>
        <translation>Der Datenträger ist voll: die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Die Datei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>Zeile %1: ein Feld in Anführungszeichen wird nie geschlossen.</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>Kein aktueller Datensatz</translation>
    </message>
    <message>
        <source>The result set is not open.</source>
        <translation>Die Ergebnismenge ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The connection to the database is closed.</source>
        <translation>Die Verbindung zur Datenbank ist geschlossen.</translation>
    </message>
    <message>
        <source>Rows of the database change only inside a save; nothing was written.</source>
        <translation>Zeilen der Datenbank ändern sich nur beim Speichern; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The rows of this result cannot be changed.</source>
        <translation>Die Zeilen dieses Ergebnisses lassen sich nicht ändern.</translation>
    </message>
    <message>
        <source>There is no column %1 in this result.</source>
        <translation>Dieses Ergebnis hat keine Spalte %1.</translation>
    </message>
    <message>
        <source>The statement takes %1 values but was given %2.</source>
        <translation>Die Anweisung nimmt %1 Werte, bekam aber %2.</translation>
    </message>
    <message>
        <source>Only one statement can be run at a time.</source>
        <translation>Es kann nur eine Anweisung auf einmal laufen.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be stored in the %2 column %3.</source>
        <translation>Der Text &quot;%1&quot; kann nicht in der Spalte %3 (%2) gespeichert werden.</translation>
    </message>
    <message>
        <source>The server gave the number &quot;%1&quot; in the column %2, which the program cannot read.</source>
        <translation>Der Server lieferte in der Spalte %2 die Zahl &quot;%1&quot;, die das Programm nicht lesen kann.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached (%1): %2 Nothing was read or saved.</source>
        <translation>Der Server des Geschäfts ist nicht erreichbar (%1): %2 Nichts wurde gelesen oder gespeichert.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost during this save; nothing of it was stored.</source>
        <translation>Die Verbindung zu %1 brach während dieses Speicherns ab; nichts davon wurde gespeichert.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>Die Verbindung zu %1 brach ab, während gespeichert wurde: es wurde ganz oder gar nicht gespeichert. Sehen Sie in der Liste nach, bevor Sie erneut speichern.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing of this save was stored. Save again when the server is back.</source>
        <translation>Die Verbindung zu %1 brach ab; nichts von diesem Speichern wurde gespeichert. Speichern Sie erneut, wenn der Server wieder da ist.</translation>
    </message>
    <message>
        <source>The database is in use by another program; try again when it is free.</source>
        <translation>Die Datenbank wird von einem anderen Programm benutzt; versuchen Sie es erneut, wenn sie frei ist.</translation>
    </message>
    <message>
        <source>The database has no table (%1).</source>
        <translation>Der Datenbank fehlt eine Tabelle (%1).</translation>
    </message>
    <message>
        <source>The database has no column (%1).</source>
        <translation>Der Datenbank fehlt eine Spalte (%1).</translation>
    </message>
    <message>
        <source>A value does not fit its column (%1).</source>
        <translation>Ein Wert passt nicht in seine Spalte (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full (%1). Nothing was saved.</source>
        <translation>Der Datenträger des Servers ist voll (%1). Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2). Nothing was saved.</source>
        <translation>%1 kann nicht geschrieben werden (%2). Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open.</source>
        <translation>Die Datei %1 ist keine Datenbank, die dieses Programm öffnen kann.</translation>
    </message>
    <message>
        <source>The database file %1 was not found.</source>
        <translation>Die Datenbankdatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read.</source>
        <translation>Die Datenbankdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The journal %1-wal beside the database %1 does not belong to it: %2. Nothing was changed. Move %1-wal out of the folder (keep it) and start again; if the database then lacks recent work, restore a backup.</source>
        <translation>Das Journal %1-wal neben der Datenbank %1 gehört nicht zu ihr: %2. Nichts wurde geändert. Verschieben Sie %1-wal aus dem Ordner (heben Sie es auf) und starten Sie erneut; fehlt der Datenbank dann neue Arbeit, spielen Sie eine Sicherung zurück.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: the file or its folder is read-only. Nothing was saved.</source>
        <translation>Die Datenbankdatei %1 kann nicht geschrieben werden: die Datei oder ihr Ordner ist schreibgeschützt. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The disk is full: the database file %1 could not be written. Nothing was saved.</source>
        <translation>Der Datenträger ist voll: die Datenbankdatei %1 konnte nicht geschrieben werden. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open, or it is damaged.</source>
        <translation>Die Datei %1 ist keine Datenbank, die dieses Programm öffnen kann, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened for writing: its folder is read-only.</source>
        <translation>Die Datenbankdatei %1 kann nicht zum Schreiben geöffnet werden: ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened.</source>
        <translation>Die Datenbankdatei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The database file %1 could not be read or written (%2).</source>
        <translation>Die Datenbankdatei %1 konnte nicht gelesen oder geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>Die Datenbank hat keine Tabelle %1.</translation>
    </message>
    <message>
        <source>The database has no column %1.</source>
        <translation>Die Datenbank hat keine Spalte %1.</translation>
    </message>
    <message>
        <source>The engine&apos;s safe settings could not be made.</source>
        <translation>Die sicheren Einstellungen der Datenbank konnten nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>The statement is empty.</source>
        <translation>Die Anweisung ist leer.</translation>
    </message>
    <message>
        <source>A row reader only reads.</source>
        <translation>Ein Zeilenleser liest nur.</translation>
    </message>
    <message>
        <source>The table %1 has columns named rowid, _rowid_ and oid; its rows cannot be told apart. Restore a backup (tarvello-admin restore FILE).</source>
        <translation>Die Tabelle %1 hat Spalten namens rowid, _rowid_ und oid; ihre Zeilen lassen sich nicht unterscheiden. Spielen Sie eine Sicherung zurück (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>The database file %1 is read-only; nothing can be saved.</source>
        <translation>Die Datenbankdatei %1 ist schreibgeschützt; nichts kann gespeichert werden.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds more than one database file: %2. Only one of them is the shop&apos;s database; move the others out of the folder (keep them until you are sure), then try again. Nothing was opened or changed.</source>
        <translation>Der Ordner %1 enthält mehr als eine Datenbankdatei: %2. Nur eine davon ist die Datenbank des Geschäfts; verschieben Sie die anderen aus dem Ordner (heben Sie sie auf, bis Sie sicher sind) und versuchen Sie es erneut. Nichts wurde geöffnet oder geändert.</translation>
    </message>
    <message>
        <source>The connection text names no database file.</source>
        <translation>Der Verbindungstext nennt keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file; %4</source>
        <translation>%1 %2 ist %3, keine Datei; %4</translation>
    </message>
    <message>
        <source>The folder %1 cannot be looked at (%2).</source>
        <translation>Der Ordner %1 lässt sich nicht ansehen (%2).</translation>
    </message>
    <message>
        <source>A file in %1 could not be given to its owner (%2).</source>
        <translation>Eine Datei in %1 konnte nicht ihrem Besitzer gegeben werden (%2).</translation>
    </message>
    <message>
        <source>A file in %1 could not be protected (%2).</source>
        <translation>Eine Datei in %1 konnte nicht geschützt werden (%2).</translation>
    </message>
    <message>
        <source>%1 is the shop&apos;s database %2 or one of its journal files%3; nothing was written. Name another file.</source>
        <translation>%1 ist die Datenbank %2 des Geschäfts oder eine ihrer Journaldateien%3; nichts wurde geschrieben. Nennen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source> (through a link to %1)</source>
        <translation> (über einen Verweis auf %1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not in the group %2 (or you joined it and have not logged in again since), and only its members may open it. %3</source>
        <translation>%1 kann nicht geöffnet werden: Sie sind nicht in der Gruppe %2 (oder sind ihr beigetreten und haben sich seitdem nicht neu angemeldet), und nur ihre Mitglieder dürfen es öffnen. %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: this user (%2) may not %3 %4, which belongs to %5 and the group %6. Run this as its owner or as root.</source>
        <translation>%1 kann nicht geöffnet werden: dieser Benutzer (%2) darf %4 nicht %3; es gehört %5 und der Gruppe %6. Führen Sie dies als Besitzer oder als root aus.</translation>
    </message>
    <message>
        <source>The program&apos;s translation into %1 is missing.</source>
        <translation>Die Übersetzung des Programms in %1 fehlt.</translation>
    </message>
    <message>
        <source>The password library cannot start.</source>
        <translation>Die Kennwortbibliothek kann nicht starten.</translation>
    </message>
    <message>
        <source>Not enough memory to protect the password.</source>
        <translation>Nicht genug Speicher, um das Kennwort zu schützen.</translation>
    </message>
    <message>
        <source>The settings file %1 %2.</source>
        <translation>Die Einstellungsdatei %1 %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended (%2 is left from it); nothing was opened, so that no till saves where the shop no longer is. Run &apos;tarvello-admin migrate --to-server URI&apos; again on this till with the same server: it ends the move, or makes it anew.</source>
        <translation>Der Umzug des Geschäfts nach %1 wurde vor seinem Ende abgebrochen (%2 ist davon übrig); nichts wurde geöffnet, damit keine Kasse dort speichert, wo das Geschäft nicht mehr ist. Führen Sie &apos;tarvello-admin migrate --to-server URI&apos; an dieser Kasse mit demselben Server erneut aus: es beendet den Umzug oder macht ihn neu.</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>Die Datenbankdatei</translation>
    </message>
    <message>
        <source>nothing was read or changed. Move it out of the folder and put the shop&apos;s database there (tarvello-admin restore FILE).</source>
        <translation>nichts wurde gelesen oder geändert. Verschieben Sie es aus dem Ordner und legen Sie die Datenbank des Geschäfts dorthin (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>with it the file cannot be read</source>
        <translation>mit ihm lässt sich die Datei nicht lesen</translation>
    </message>
    <message>
        <source>it holds the tables of another database</source>
        <translation>es enthält die Tabellen einer anderen Datenbank</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>This account has joined the group since it logged in: log out and log in again, then try again.</source>
        <translation>Dieses Konto ist der Gruppe seit der Anmeldung beigetreten: melden Sie sich ab und wieder an, dann versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Ask whoever looks after this machine to add you (sudo adduser %1 %2), then log out and log in again.</source>
        <translation>Bitten Sie den Betreuer dieses Rechners, Sie aufzunehmen (sudo adduser %1 %2), und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>read and write the file</source>
        <translation>lesen und schreiben</translation>
    </message>
    <message>
        <source>read the file</source>
        <translation>lesen</translation>
    </message>
    <message>
        <source>write in the folder</source>
        <translation>beschreiben</translation>
    </message>
    <message>
        <source>enter the folder</source>
        <translation>betreten</translation>
    </message>
    <message>
        <source>can be changed by every user of this machine, who could send the tills to a server of their own; it was not used. Let only its owner change it: chmod 640 %1</source>
        <translation>kann von jedem Benutzer dieses Rechners geändert werden, der die Kassen so auf einen eigenen Server schicken könnte; sie wurde nicht benutzt. Lassen Sie nur ihren Besitzer sie ändern: chmod 640 %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>ist zu groß</translation>
    </message>
    <message>
        <source>holds a line that is not KEY = VALUE</source>
        <translation>enthält eine Zeile, die nicht KEY = VALUE ist</translation>
    </message>
    <message>
        <source>holds a password and other users of this machine can read it; take the password out (libpq&apos;s password file holds it) or let only its owner read the file</source>
        <translation>enthält ein Kennwort, und andere Benutzer dieses Rechners können sie lesen; nehmen Sie das Kennwort heraus (die Kennwortdatei von libpq hält es) oder lassen Sie nur ihren Besitzer die Datei lesen</translation>
    </message>
    <message>
        <source>names a server in a form that cannot be read (%1)</source>
        <translation>nennt einen Server in einer Form, die sich nicht lesen lässt (%1)</translation>
    </message>
    <message>
        <source>belongs to the user %1, not to %2, who owns its folder%3; it was not used. If it is the shop&apos;s, give it to %2: chown %2 %4; else remove it</source>
        <translation>gehört dem Benutzer %1, nicht %2, dem ihr Ordner gehört%3; sie wurde nicht benutzt. Gehört sie zum Geschäft, geben Sie sie %2: chown %2 %4; sonst entfernen Sie sie</translation>
    </message>
    <message>
        <source>, nor to root</source>
        <translation>, und nicht root</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field</source>
        <translation>nach dem schließenden Anführungszeichen eines Feldes folgt Text</translation>
    </message>
    <message>
        <source>Folded by the %1 rule, these serial numbers are held by more than one item: %2. Nothing was changed.</source>
        <translation>Nach der Regel %1 gefaltet, gehören diese Seriennummern mehr als einem Artikel: %2. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 (%2 items)</source>
        <translation>%1 (%2 Artikel)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>the shop&apos;s server</source>
        <translation>der Server des Geschäfts</translation>
    </message>
    <message>
        <source>the server %1</source>
        <translation>der Server %1</translation>
    </message>
    <message>
        <source>the database %1 on the server %2</source>
        <translation>die Datenbank %1 auf dem Server %2</translation>
    </message>
    <message>
        <source>a trigger %1 on the table %2, which runs statements of its own</source>
        <translation>einen Trigger %1 auf der Tabelle %2, der eigene Anweisungen ausführt</translation>
    </message>
    <message>
        <source>a view %1</source>
        <translation>eine Sicht %1</translation>
    </message>
    <message>
        <source>a virtual table %1, which runs code of its own</source>
        <translation>eine virtuelle Tabelle %1, die eigenen Code ausführt</translation>
    </message>
    <message>
        <source>a table %1 made WITHOUT ROWID, whose rows have no row key</source>
        <translation>eine Tabelle %1, angelegt WITHOUT ROWID, deren Zeilen keinen Zeilenschlüssel haben</translation>
    </message>
    <message>
        <source>a column %1.%2, which hides the row key</source>
        <translation>eine Spalte %1.%2, die den Zeilenschlüssel verdeckt</translation>
    </message>
    <message>
        <source>a generated column %1.%2, which no save can write</source>
        <translation>eine berechnete Spalte %1.%2, die kein Speichern schreiben kann</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>er enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the shop on %1</source>
        <translation>das Geschäft auf %1</translation>
    </message>
    <message>
        <source>The value is taken: another row holds it already (%1).</source>
        <translation>Der Wert ist vergeben: eine andere Zeile hat ihn schon (%1).</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>Von %1 kam keine Antwort rechtzeitig, und das Programm gab die Verbindung auf, während gespeichert wurde: es wurde ganz oder gar nicht gespeichert. Sehen Sie in der Liste nach, bevor Sie erneut speichern.</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing of this save was stored. Save again when the server is back.</source>
        <translation>Von %1 kam keine Antwort rechtzeitig, und das Programm gab die Verbindung auf; nichts von diesem Speichern wurde gespeichert. Speichern Sie erneut, wenn der Server wieder da ist.</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing was read or saved. Try again when the server is back.</source>
        <translation>Von %1 kam keine Antwort rechtzeitig, und das Programm gab die Verbindung auf; nichts wurde gelesen oder gespeichert. Versuchen Sie es erneut, wenn der Server wieder da ist.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing was read or saved. Try again when the server is back.</source>
        <translation>Die Verbindung zu %1 brach ab; nichts wurde gelesen oder gespeichert. Versuchen Sie es erneut, wenn der Server wieder da ist.</translation>
    </message>
    <message>
        <source>%1 stored the save, but its standby server did not confirm it: it may be lost if this server fails now. Look at the list before you save it again.</source>
        <translation>%1 hat gespeichert, aber sein Standby-Server hat es nicht bestätigt: es kann verloren gehen, wenn dieser Server jetzt ausfällt. Sehen Sie in der Liste nach, bevor Sie erneut speichern.</translation>
    </message>
    <message>
        <source>gives &quot;offline days&quot; as %1, not a whole number of days from 0 to 3650</source>
        <translation>gibt „offline days“ als %1 an, keine ganze Zahl von Tagen von 0 bis 3650</translation>
    </message>
</context>
<context>
    <name>EntryScreens</name>
    <message>
        <source>The total of that price and quantity is too large</source>
        <translation>Die Summe aus diesem Preis und dieser Menge ist zu groß</translation>
    </message>
    <message>
        <source>The field name cannot be left empty. Please enter the name</source>
        <translation>Das Feld Name darf nicht leer sein. Bitte den Namen eingeben</translation>
    </message>
    <message>
        <source>The field address cannot be left empty. Please enter the address</source>
        <translation>Das Feld Adresse darf nicht leer sein. Bitte die Adresse eingeben</translation>
    </message>
    <message>
        <source>The field qualification cannot be left empty. Please enter the qualification</source>
        <translation>Das Feld Qualifikation darf nicht leer sein. Bitte Qualifikation eingeben</translation>
    </message>
    <message>
        <source>The field Courese ID cannot be left empty. Please select the course</source>
        <translation>Das Feld Kurs-ID darf nicht leer sein. Bitte den Kurs wählen</translation>
    </message>
    <message>
        <source>The field age cannot be left empty. Please enter the age</source>
        <translation>Das Feld Alter darf nicht leer sein. Bitte das Alter eingeben</translation>
    </message>
    <message>
        <source>The Course Description not given.</source>
        <translation>Die Kursbeschreibung fehlt.</translation>
    </message>
    <message>
        <source>Please Enter the Counceller Name</source>
        <translation>Bitte den Namen des Beraters eingeben</translation>
    </message>
    <message>
        <source>Please enter the fees.</source>
        <translation>Bitte die Gebühren eingeben.</translation>
    </message>
    <message>
        <source>Please enter the Quantity atleast 0</source>
        <translation>Bitte die Menge eingeben, mindestens 0</translation>
    </message>
    <message>
        <source>The Item Detail has submitted. Press Escape to exit.</source>
        <translation>Der Artikel wurde gespeichert. Mit Escape beenden.</translation>
    </message>
    <message>
        <source>Serial Number %1 was taken meanwhile. Press SAVE to save the item as %2.</source>
        <translation>Nummer %1 ist inzwischen vergeben. SPEICHERN speichert den Artikel als %2.</translation>
    </message>
    <message>
        <source>THAT ITEM IS NOT AVIALABLE</source>
        <translation>DIESEN ARTIKEL GIBT ES NICHT</translation>
    </message>
    <message>
        <source>item qty updated</source>
        <translation>Artikelmenge aktualisiert</translation>
    </message>
    <message>
        <source>Sorry Not Enough Stock </source>
        <translation>Leider nicht genug Bestand </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Quantity , At least 0 is must </source>
        <translation>Bitte die Menge eingeben, mindestens 0 </translation>
    </message>
    <message>
        <source>The item was changed by another program while the sale was made; nothing was saved. Save again.</source>
        <translation>Ein anderes Programm hat den Artikel während des Verkaufs geändert; nichts wurde gespeichert. Bitte erneut speichern.</translation>
    </message>
</context>
<context>
    <name>Expensedetails</name>
    <message>
        <source>Expense Master Details</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Date  is </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source> Date</source>
        <translation> Datum</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Gesamtbetrag</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Exporting %1 rows to %2 ...</source>
        <translation>%1 Zeilen werden nach %2 exportiert ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The list was closed while it was exported; %1 was not written.</source>
        <translation>Die Liste wurde während des Exports geschlossen; %1 wurde nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>Itemdetails</name>
    <message>
        <source>Item Master Details</source>
        <translation>Übersicht der Artikel</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Artikel: </translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Artikelname</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>Code-Nr.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>Std. Weiß</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>Std. Rot</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>Std. S.P.</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>Std. Delux</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Update itemmaster: itemname = %1, groupname = %2</source>
        <translation>Ändern in itemmaster: itemname = %1, groupname = %2</translation>
    </message>
    <message>
        <source>; serial_no = %1</source>
        <translation>; serial_no = %1</translation>
    </message>
    <message>
        <source>The record has updated. Press escape to exit</source>
        <translation>Der Datensatz wurde geändert. Mit Escape beenden</translation>
    </message>
    <message>
        <source>The record has deleted. Press escape to exit</source>
        <translation>Der Datensatz wurde gelöscht. Mit Escape beenden</translation>
    </message>
    <message>
        <source>Item %1 was changed by another till or screen after it was shown here, so nothing was saved. It now reads: %2. The boxes you did not change show it now; press Update again to save your changes over it.</source>
        <translation>Artikel %1 wurde an einer anderen Kasse oder in einer anderen Maske geändert, nachdem er hier angezeigt wurde; darum wurde nichts gespeichert. Jetzt steht dort: %2. Die Felder, die Sie nicht geändert haben, zeigen ihn jetzt so; drücken Sie erneut „Ändern“, um Ihre Änderungen darüber zu speichern.</translation>
    </message>
</context>
<context>
    <name>Itementry</name>
    <message>
        <source>ITEM MASTER</source>
        <translation>ARTIKELSTAMM</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Artikelname</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>Code-Nr.</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>Std. Weiß</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>Std. Rot</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>Std. S.P.</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>Std. Delux</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Please Enter the Item Name</source>
        <translation>Bitte den Artikelnamen eingeben</translation>
    </message>
    <message>
        <source>Please Enter the Item Code No</source>
        <translation>Bitte die Code-Nr. des Artikels eingeben</translation>
    </message>
    <message>
        <source>Please Enter the Item Group</source>
        <translation>Bitte die Artikelgruppe eingeben</translation>
    </message>
    <message>
        <source>Please Enter the Item Size for exp. 18&apos;&apos;X12&apos;&apos;</source>
        <translation>Bitte die Größe des Artikels eingeben, z. B. 18&apos;&apos;X12&apos;&apos;</translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s White Colour Standred </source>
        <translation>Bitte den Farbstandard Weiß des Artikels eingeben </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Red Colour Standred </source>
        <translation>Bitte den Farbstandard Rot des Artikels eingeben </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s S.P. Colour Standred </source>
        <translation>Bitte den Farbstandard S.P. des Artikels eingeben </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Delux Colour Standred </source>
        <translation>Bitte den Farbstandard Delux des Artikels eingeben </translation>
    </message>
</context>
<context>
    <name>LineScreen</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Kundenadresse</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Artikelgruppe</translation>
    </message>
    <message>
        <source>Item &apos;s Name</source>
        <translation>Artikelname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Delear&apos;s Name</source>
        <translation>Händler</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Add New Item</source>
        <translation>Artikel anlegen</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD NEW ITEM </source>
        <translation>HIER KLICKEN, UM EINEN NEUEN ARTIKEL ANZULEGEN </translation>
    </message>
    <message>
        <source>Sale Item</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>CLICK HERE TO SALE NEW ITEM </source>
        <translation>HIER KLICKEN, UM EINEN ARTIKEL ZU VERKAUFEN </translation>
    </message>
    <message>
        <source>Purchase Item</source>
        <translation>Einkauf</translation>
    </message>
    <message>
        <source>CLICK HERE TO PURCHASE NEW ITEM </source>
        <translation>HIER KLICKEN, UM EINEN ARTIKEL EINZUKAUFEN </translation>
    </message>
    <message>
        <source>Daily Expense</source>
        <translation>Tagesausgabe</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD EXPENSE DETAILS </source>
        <translation>HIER KLICKEN, UM EINE AUSGABE ZU ERFASSEN </translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Übersichten</translation>
    </message>
    <message>
        <source>CLICK HERE TO VIEW ALL DETAILS</source>
        <translation>HIER KLICKEN, UM ALLE ÜBERSICHTEN ZU SEHEN</translation>
    </message>
    <message>
        <source>Make A New Bill</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message>
        <source>CLICK HERE TO MAKE NEW BILL AND SALE ITEM </source>
        <translation>HIER KLICKEN FÜR EINE NEUE RECHNUNG MIT VERKAUF </translation>
    </message>
    <message>
        <source>Do you want to exit(Y/N)?</source>
        <translation>Programm beenden (Y/N)?</translation>
    </message>
</context>
<context>
    <name>Purchaseentry</name>
    <message>
        <source>PURCHASE MASTER</source>
        <translation>EINKAUF</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Reorder</name>
    <message>
        <source>Reorder Details</source>
        <translation>Nachbestellung</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Quantity Less Than</source>
        <translation>Menge unter</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>Mit der Rücktaste zurück</translation>
    </message>
</context>
<context>
    <name>Saledetails</name>
    <message>
        <source>Sale Master Details</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Artikel: </translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation>Verkaufsdatum</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Artikelname</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Kundenadresse</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Gesamtsumme</translation>
    </message>
</context>
<context>
    <name>Saleentry</name>
    <message>
        <source>SALE MASTER</source>
        <translation>VERKAUF</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>Tarvello Automation System</source>
        <translation>Tarvello Automation System</translation>
    </message>
    <message>
        <source>Ovra  Education</source>
        <translation>Ovra  Education</translation>
    </message>
    <message>
        <source>An unexpected error ended this step.</source>
        <translation>Ein unerwarteter Fehler hat diesen Schritt abgebrochen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The shop&apos;s server is back: every save kept on this till has been sent to it.</source>
        <translation>Server wieder erreichbar: Alles auf dieser Kasse Aufbewahrte ist gesendet.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached, so this save is kept on this till; it is sent when the server is back. Saves waiting to be sent: %1.</source>
        <translation>Der Server des Geschäfts ist nicht erreichbar, daher wird diese Speicherung auf dieser Kasse aufbewahrt; sie wird gesendet, sobald der Server wieder da ist. Speicherungen, die auf das Senden warten: %1.</translation>
    </message>
    <message>
        <source>The first of them could not be sent yet: %1</source>
        <translation>Die erste davon konnte noch nicht gesendet werden: %1</translation>
    </message>
</context>
<context>
    <name>Till</name>
    <message>
        <source>The shop&apos;s server cannot be reached. While it is away, only users who have logged in on this till before can log in.</source>
        <translation>Der Server des Geschäfts ist nicht erreichbar. Solange er fehlt, können sich nur Benutzer anmelden, die sich schon einmal an dieser Kasse angemeldet haben.</translation>
    </message>
    <message>
        <source>New items are added on the shop&apos;s server, which cannot be reached now; nothing was saved. Sales, purchases, bill lines and expenses are kept on this till until the server is back.</source>
        <translation>Neue Artikel werden auf dem Server des Geschäfts angelegt, der jetzt nicht erreichbar ist; nichts wurde gespeichert. Verkäufe, Einkäufe, Rechnungszeilen und Ausgaben werden auf dieser Kasse aufbewahrt, bis der Server wieder da ist.</translation>
    </message>
    <message>
        <source>Items are changed and deleted on the shop&apos;s server, which cannot be reached now; nothing was changed.</source>
        <translation>Artikel werden auf dem Server des Geschäfts geändert und gelöscht, der jetzt nicht erreichbar ist; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached; this list is shown again when it is back. What this till sells meanwhile is kept on it.</source>
        <translation>Der Server des Geschäfts ist nicht erreichbar; diese Liste wird wieder gezeigt, sobald er da ist. Was diese Kasse inzwischen verkauft, wird auf ihr aufbewahrt.</translation>
    </message>
    <message>
        <source>This till has never read the shop from its server, so it holds nothing to sell from until the server is back.</source>
        <translation>Diese Kasse hat das Geschäft noch nie von seinem Server gelesen und hat daher nichts, wovon sie verkaufen könnte, bis der Server wieder da ist.</translation>
    </message>
    <message>
        <source>This till cannot keep its saves: %1</source>
        <translation>Diese Kasse kann ihre Speicherungen nicht aufbewahren: %1</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached.</source>
        <translation>Der Server des Geschäfts ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The shop lets its tills sell only while the server answers (offline days = 0 in %1).</source>
        <translation>Kassen verkaufen hier nur, solange der Server antwortet (offline days = 0 in %1).</translation>
    </message>
    <message>
        <source>What this till holds of the shop was read from the server on %1, more than %2 days ago (offline days in %3): it sells again when the server is back.</source>
        <translation>Was diese Kasse vom Geschäft hat, wurde am %1 vom Server gelesen, vor mehr als %2 Tagen (offline days in %3): Sie verkauft wieder, sobald der Server da ist.</translation>
    </message>
    <message>
        <source>The file %1 is not this till&apos;s own file; it was left as it is. Move it out of the folder: the till makes its file anew when it next reaches the shop&apos;s server.</source>
        <translation>Die Datei %1 ist nicht die eigene Datei dieser Kasse; sie wurde so gelassen, wie sie ist. Verschieben Sie sie aus dem Ordner: Die Kasse legt ihre Datei neu an, wenn sie den Server des Geschäfts das nächste Mal erreicht.</translation>
    </message>
    <message>
        <source>The till&apos;s own file %1 could not be made (%2).</source>
        <translation>Die eigene Datei der Kasse %1 konnte nicht angelegt werden (%2).</translation>
    </message>
</context>
<context>
    <name>ViewAllDetails</name>
    <message>
        <source>Item Stock Detail</source>
        <translation>Lagerbestand</translation>
    </message>
    <message>
        <source>Item Master Details</source>
        <translation>Übersicht der Artikel</translation>
    </message>
    <message>
        <source>Sale Detail</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Item Sale Master Details</source>
        <translation>Übersicht der Verkäufe</translation>
    </message>
    <message>
        <source>Purchase Detail</source>
        <translation>Einkäufe</translation>
    </message>
    <message>
        <source>Item Purchase Master Details</source>
        <translation>Übersicht der Einkäufe</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nachbestellung</translation>
    </message>
    <message>
        <source>Item Reorder Level Details</source>
        <translation>Artikel unter einer Mindestmenge</translation>
    </message>
    <message>
        <source>Expense Detail</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Item Daily Expense Details</source>
        <translation>Übersicht der Tagesausgaben</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Kennwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Ovra Present</source>
        <translation>Ovra präsentiert</translation>
    </message>
    <message>
        <source>Tarvello Automation System</source>
        <translation>Tarvello Automation System</translation>
    </message>
    <message>
        <source>Version : 1.01</source>
        <translation>Version : 1.01</translation>
    </message>
    <message>
        <source>Platform : Microsoft Windows</source>
        <translation>Plattform : Microsoft Windows</translation>
    </message>
    <message>
        <source>Company  : Ovra Education</source>
        <translation>Firma  : Ovra Education</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You are welcome to Brevan Automation System</source>
        <translation>Willkommen im Brevan Automation System</translation>
    </message>
    <message>
        <source>Invalid UserName/Password. Login denied</source>
        <translation>Benutzer/Kennwort ungültig. Anmeldung abgelehnt</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>Die Sprache %1 gibt es nicht; das Programm spricht %2.</translation>
    </message>
</context>
<context>
    <name>purchasedetails</name>
    <message>
        <source>Purchase Master Details</source>
        <translation>Einkäufe</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Artikel: </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Artikelname</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Dealer Name</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Gesamtsumme</translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Den Bericht drucken</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>Als &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation>Den Bericht als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>Den Bericht schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Seitenbreite</translation>
    </message>
</context>
<context>
    <name>tarvello-admin</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>Die Sprache %1 gibt es nicht; das Programm spricht %2.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the password was not written into %1; put it in libpq&apos;s password file (~/.pgpass, readable by its owner only) of every user who runs the program.</source>
        <translation>das Kennwort wurde nicht in %1 geschrieben; legen Sie es in die Kennwortdatei von libpq (~/.pgpass, nur für ihren Besitzer lesbar) jedes Benutzers, der das Programm startet.</translation>
    </message>
    <message>
        <source>stopped; nothing was changed.</source>
        <translation>abgebrochen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Created the shop&apos;s tables on %1; %2 names it.</source>
        <translation>Die Tabellen des Geschäfts wurden auf %1 angelegt; %2 nennt den Server.</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 wurde angelegt.</translation>
    </message>
    <message>
        <source>The program in %1 now works on the shop on %2.</source>
        <translation>Das Programm in %1 arbeitet jetzt mit dem Geschäft auf %2.</translation>
    </message>
    <message>
        <source>Copying the shop to the server</source>
        <translation>Das Geschäft wird auf den Server kopiert</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>The move of the shop to %1 that was stopped had been stored on the server whole; %2 now names it. The database file is kept as it was.</source>
        <translation>Der abgebrochene Umzug des Geschäfts nach %1 war auf dem Server vollständig gespeichert; %2 nennt den Server jetzt. Die Datenbankdatei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Copied every row of the shop to %1; %2 names it. The database file is kept as it was.</source>
        <translation>Alle Zeilen des Geschäfts wurden nach %1 kopiert; %2 nennt den Server. Die Datenbankdatei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Removed the user %1.</source>
        <translation>Der Benutzer %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>The user %1 already exists; use passwd to change the password.</source>
        <translation>Den Benutzer %1 gibt es schon; ändern Sie das Kennwort mit passwd.</translation>
    </message>
    <message>
        <source>Added the user %1.</source>
        <translation>Der Benutzer %1 wurde angelegt.</translation>
    </message>
    <message>
        <source>There is no user %1.</source>
        <translation>Es gibt keinen Benutzer %1.</translation>
    </message>
    <message>
        <source>Changed the password of %1.</source>
        <translation>Das Kennwort von %1 wurde geändert.</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin backup --help&apos; for its usage.</source>
        <translation>Mit &apos;tarvello-admin backup --help&apos; erfahren Sie, wie es geht.</translation>
    </message>
    <message>
        <source>%1; the copy passed its check.</source>
        <translation>%1; die Kopie hat ihre Prüfung bestanden.</translation>
    </message>
    <message>
        <source>%1, but the copy would not restore: %2 restore takes only the program&apos;s own tables and columns: take what is named out of the database (it is not the program&apos;s), then back up again.</source>
        <translation>%1, aber die Kopie ließe sich nicht zurückspielen: %2 restore nimmt nur die eigenen Tabellen und Spalten des Programms: nehmen Sie das Genannte aus der Datenbank (es gehört nicht zum Programm) und sichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Copying the database</source>
        <translation>Die Datenbank wird kopiert</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Backed up %1 into %2</source>
        <translation>%1 wurde nach %2 gesichert</translation>
    </message>
    <message>
        <source>No old backup was removed.</source>
        <translation>Keine alte Sicherung wurde entfernt.</translation>
    </message>
    <message>
        <source>Removed the old backup %1.</source>
        <translation>Die alte Sicherung %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>backup takes either DEST or --into FOLDER.</source>
        <translation>backup nimmt entweder DEST oder --into FOLDER.</translation>
    </message>
    <message>
        <source>--keep goes with --into FOLDER.</source>
        <translation>--keep gehört zu --into FOLDER.</translation>
    </message>
    <message>
        <source>backup needs DEST or --into FOLDER.</source>
        <translation>backup braucht DEST oder --into FOLDER.</translation>
    </message>
    <message>
        <source>Copying the backup</source>
        <translation>Die Sicherung wird kopiert</translation>
    </message>
    <message>
        <source>Restored %1 as %2.</source>
        <translation>%1 wurde als %2 zurückgespielt.</translation>
    </message>
    <message>
        <source>The database it replaced is kept as %1.</source>
        <translation>Die ersetzte Datenbank bleibt als %1 erhalten.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <translation>%1 wurde geprüft.</translation>
    </message>
    <message>
        <source>File: NOT CHECKED. %1</source>
        <translation>Datei: NICHT GEPRÜFT. %1</translation>
    </message>
    <message>
        <source>Server: every table can be read.</source>
        <translation>Server: jede Tabelle lässt sich lesen.</translation>
    </message>
    <message>
        <source>File: sound (integrity check passed).</source>
        <translation>Datei: in Ordnung (Integritätsprüfung bestanden).</translation>
    </message>
    <message>
        <source>Server: SOME TABLES CANNOT BE READ:</source>
        <translation>Server: EINIGE TABELLEN LASSEN SICH NICHT LESEN:</translation>
    </message>
    <message>
        <source>File: DAMAGED. The integrity check found:</source>
        <translation>Datei: BESCHÄDIGT. Die Integritätsprüfung fand:</translation>
    </message>
    <message>
        <source>Tables: every table and column the program needs is there.</source>
        <translation>Tabellen: jede Tabelle und Spalte, die das Programm braucht, ist da.</translation>
    </message>
    <message>
        <source>Tables: NOT AS THE PROGRAM NEEDS THEM:</source>
        <translation>Tabellen: NICHT SO, WIE DAS PROGRAMM SIE BRAUCHT:</translation>
    </message>
    <message>
        <source>Items: SOME SERIAL NUMBERS ARE HELD BY MORE THAN ONE ITEM; the item browser changes and deletes such items together (nothing was changed):</source>
        <translation>Artikel: EINIGE SERIENNUMMERN HABEN MEHRERE ARTIKEL; die Artikelübersicht ändert und löscht solche Artikel gemeinsam (nichts wurde geändert):</translation>
    </message>
    <message>
        <source>The database is fit for the program.</source>
        <translation>Die Datenbank taugt für das Programm.</translation>
    </message>
    <message>
        <source>The database is NOT fit for the program; restore a backup (tarvello-admin restore FILE).</source>
        <translation>Die Datenbank taugt NICHT für das Programm; spielen Sie eine Sicherung zurück (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>The file %1 holds no items; nothing was imported.</source>
        <translation>Die Datei %1 enthält keine Artikel; nichts wurde eingelesen.</translation>
    </message>
    <message>
        <source>Imported %1 item into itemmaster, serial numbers %2 to %3.</source>
        <translation>%1 Artikel wurde in itemmaster eingelesen, Seriennummern %2 bis %3.</translation>
    </message>
    <message>
        <source>Imported %1 items into itemmaster, serial numbers %2 to %3.</source>
        <translation>%1 Artikel wurden in itemmaster eingelesen, Seriennummern %2 bis %3.</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>Exported the table %1 into %2.</source>
        <translation>Die Tabelle %1 wurde nach %2 exportiert.</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2).</source>
        <translation>Die Bildschirme des Geschäfts sprechen %1 (%2).</translation>
    </message>
    <message>
        <source>there is no language %1; the program speaks %2.</source>
        <translation>die Sprache %1 gibt es nicht; das Programm spricht %2.</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2) from the program&apos;s next start; %3 holds it.</source>
        <translation>Die Bildschirme des Geschäfts sprechen ab dem nächsten Programmstart %1 (%2); %3 hält das fest.</translation>
    </message>
    <message>
        <source>Server URI: </source>
        <translation>Server-URI: </translation>
    </message>
    <message>
        <source>no server URI was given on standard input.</source>
        <translation>auf der Standardeingabe kam keine Server-URI.</translation>
    </message>
    <message>
        <source>the server URI holds a password, which every user of this machine can read on the command line while the tool runs (ps); nothing was done. Give the URI without the password and put the password in libpq&apos;s password file (~/.pgpass, readable by its owner only), or give the URI on standard input: tarvello-admin %1 &lt; FILE (a file only you may read).</source>
        <translation>die Server-URI enthält ein Kennwort, das jeder Benutzer dieses Rechners in der Befehlszeile lesen kann, solange das Werkzeug läuft (ps); nichts wurde getan. Geben Sie die URI ohne Kennwort an und legen Sie das Kennwort in die Kennwortdatei von libpq (~/.pgpass, nur für ihren Besitzer lesbar), oder geben Sie die URI auf der Standardeingabe: tarvello-admin %1 &lt; FILE (eine Datei, die nur Sie lesen dürfen).</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin --help&apos; for the commands.</source>
        <translation>Die Befehle zeigt &apos;tarvello-admin --help&apos;.</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>keine Argumente</translation>
    </message>
    <message>
        <source>one argument</source>
        <translation>ein Argument</translation>
    </message>
    <message>
        <source>%1 arguments</source>
        <translation>%1 Argumente</translation>
    </message>
    <message>
        <source>at most %1 argument</source>
        <translation>höchstens %1 Argument</translation>
    </message>
    <message>
        <source>no command was given.</source>
        <translation>es wurde kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>unknown command %1.</source>
        <translation>unbekannter Befehl %1.</translation>
    </message>
    <message>
        <source>--keep needs a whole number of at least 1.</source>
        <translation>--keep braucht eine ganze Zahl von mindestens 1.</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <translation>%1 nimmt %2.</translation>
    </message>
    <message>
        <source>%1 needs %2 URI.</source>
        <translation>%1 braucht %2 URI.</translation>
    </message>
    <message>
        <source>init was given two folders.</source>
        <translation>init wurden zwei Ordner angegeben.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1: %2 von %3 %4 (%5 %)</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Kennwort: </translation>
    </message>
    <message>
        <source>no password was given.</source>
        <translation>es wurde kein Kennwort angegeben.</translation>
    </message>
    <message>
        <source>Password again: </source>
        <translation>Kennwort noch einmal: </translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>die beiden Kennwörter sind verschieden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the Turkish rule (Turkish and Azerbaijani: I with ı, İ with i)</source>
        <translation>die türkische Regel (Türkisch und Aserbaidschanisch: I mit ı, İ mit i)</translation>
    </message>
    <message>
        <source>the general rule (I with i; İ and ı apart)</source>
        <translation>die allgemeine Regel (I mit i; İ und ı getrennt)</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1.</source>
        <translation>Der Laden vergleicht seine Texte ohne Rücksicht auf Groß- und Kleinschreibung nach dieser Regel: %1.</translation>
    </message>
    <message>
        <source>the rule is general, turkish or azerbaijani, not %1.
Run &apos;tarvello-admin case-rule --help&apos; for its usage.</source>
        <translation>die Regel ist general, turkish oder azerbaijani, nicht %1.
Mit &apos;tarvello-admin case-rule --help&apos; erfahren Sie, wie es geht.</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1 from now on, on every till.</source>
        <translation>Der Laden vergleicht seine Texte ab jetzt an jeder Kasse ohne Rücksicht auf Groß- und Kleinschreibung nach dieser Regel: %1.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>einen Wert</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>die Befehlszeile lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>No file can be made in the folder %1 (%2).</source>
        <translation>Im Ordner %1 lässt sich keine Datei anlegen (%2).</translation>
    </message>
    <message>
        <source>The work file %1 could not be locked.</source>
        <translation>Die Arbeitsdatei %1 konnte nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>The copy of %1 into %2 failed (%3).</source>
        <translation>Das Kopieren von %1 nach %2 schlug fehl (%3).</translation>
    </message>
    <message>
        <source>The copy %1 failed its check (%2).</source>
        <translation>Die Kopie %1 hat ihre Prüfung nicht bestanden (%2).</translation>
    </message>
    <message>
        <source>The file %1 could not be named %2 (%3).</source>
        <translation>Die Datei %1 konnte nicht in %2 umbenannt werden (%3).</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program and try again. Nothing was restored.</source>
        <translation>Die Datenbank %1 wird vom Programm benutzt; schließen Sie das Programm und versuchen Sie es erneut. Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source> Nothing was restored.</source>
        <translation> Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read, and its journal %1-wal holds changes. Move both away and try again. Nothing was restored.</source>
        <translation>Die Datenbank %1 lässt sich nicht lesen, und ihr Journal %1-wal enthält Änderungen. Verschieben Sie beide und versuchen Sie es erneut. Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>The journal of the database %1 could not be ended. Nothing was restored.</source>
        <translation>Das Journal der Datenbank %1 ließ sich nicht abschließen. Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2).</source>
        <translation>%1 konnte nicht kopiert werden (%2).</translation>
    </message>
    <message>
        <source>The old database %1 could not be kept as %2%3. Nothing was restored.</source>
        <translation>Die alte Datenbank %1 konnte nicht als %2%3 aufbewahrt werden. Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>%1 is a folder; name the backup file, such as %2.</source>
        <translation>%1 ist ein Ordner; nennen Sie die Sicherungsdatei, etwa %2.</translation>
    </message>
    <message>
        <source>The file %1 already exists and was left as it is; give --force to replace it.</source>
        <translation>Die Datei %1 gibt es schon, sie blieb, wie sie ist; geben Sie --force an, um sie zu ersetzen.</translation>
    </message>
    <message>
        <source>The backup could not be named %1.</source>
        <translation>Die Sicherung konnte nicht %1 genannt werden.</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>Die Sicherung</translation>
    </message>
    <message>
        <source>nothing was restored.</source>
        <translation>nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>Die Datenbankdatei</translation>
    </message>
    <message>
        <source>nothing was restored. Move it out of the folder and restore again.</source>
        <translation>nichts wurde zurückgespielt. Verschieben Sie sie aus dem Ordner und spielen Sie erneut zurück.</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>Die Sicherung %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is the database itself.</source>
        <translation>%1 ist die Datenbank selbst.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is no database (%2). Nothing was restored.</source>
        <translation>Die Datei %1 ist beschädigt oder keine Datenbank (%2). Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>The file %1 is not a database of this program: %2 Nothing was restored.</source>
        <translation>Die Datei %1 ist keine Datenbank dieses Programms: %2 Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>The journal %1-wal lies in the folder without its database; move it away and try again. Nothing was restored.</source>
        <translation>Das Journal %1-wal liegt ohne seine Datenbank im Ordner; verschieben Sie es und versuchen Sie es erneut. Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>The table %1 is not one of the program&apos;s.</source>
        <translation>Die Tabelle %1 gehört nicht zum Programm.</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes, and it keeps its values unique: a save that repeats one would be refused.</source>
        <translation>Der Index %1 auf der Tabelle %2 stammt nicht vom Einrichtungswerkzeug und hält seine Werte eindeutig: ein Speichern, das einen wiederholt, würde abgelehnt.</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes; it only speeds up reading, is harmless and was left as it is.</source>
        <translation>Der Index %1 auf der Tabelle %2 stammt nicht vom Einrichtungswerkzeug; er beschleunigt nur das Lesen, ist harmlos und blieb, wie er ist.</translation>
    </message>
    <message>
        <source>The table %1 has a UNIQUE or PRIMARY KEY column of its own.</source>
        <translation>Die Tabelle %1 hat eine eigene Spalte mit UNIQUE oder PRIMARY KEY.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Die Tabelle %1 fehlt.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>Die Tabelle %1 hat keine Spalte %2.</translation>
    </message>
    <message>
        <source>The column %1.%2 is made for %3; the program keeps %4 in it.</source>
        <translation>Die Spalte %1.%2 ist angelegt für: %3; das Programm speichert darin: %4.</translation>
    </message>
    <message>
        <source>The table %1 has a column %2 that is not the program&apos;s.</source>
        <translation>Die Tabelle %1 hat eine Spalte %2, die nicht zum Programm gehört.</translation>
    </message>
    <message>
        <source>The file holds %1.</source>
        <translation>Die Datei enthält %1.</translation>
    </message>
    <message>
        <source>The check gave no answer.</source>
        <translation>Die Prüfung gab keine Antwort.</translation>
    </message>
    <message>
        <source> The file was not found damaged.</source>
        <translation> Die Datei wurde nicht als beschädigt befunden.</translation>
    </message>
    <message>
        <source>This user may not read the file %1. Run check as the shop&apos;s user (who owns the file) or as root. The file was not found damaged.</source>
        <translation>Dieser Benutzer darf die Datei %1 nicht lesen. Führen Sie check als Benutzer des Geschäfts (dem die Datei gehört) oder als root aus. Die Datei wurde nicht als beschädigt befunden.</translation>
    </message>
    <message>
        <source>This user may not write in the folder %1, and SQLite must make the small file %2-shm there to read the database. Run check as the shop&apos;s user (who owns the folder) or as root. The file was not found damaged.</source>
        <translation>Dieser Benutzer darf im Ordner %1 nicht schreiben, und SQLite muss dort die kleine Datei %2-shm anlegen, um die Datenbank zu lesen. Führen Sie check als Benutzer des Geschäfts (dem der Ordner gehört) oder als root aus. Die Datei wurde nicht als beschädigt befunden.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, and reading the database needs a little room beside it (%2-shm). Free some room on that disk and run check again. The file was not found damaged.</source>
        <translation>Der Datenträger mit %1 ist voll, und das Lesen der Datenbank braucht daneben etwas Platz (%2-shm). Schaffen Sie auf diesem Datenträger etwas Platz und führen Sie check erneut aus. Die Datei wurde nicht als beschädigt befunden.</translation>
    </message>
    <message>
        <source>The file %1 was not found.</source>
        <translation>Die Datei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>it was not checked, and nothing was read or changed.</source>
        <translation>sie wurde nicht geprüft, und nichts wurde gelesen oder geändert.</translation>
    </message>
    <message>
        <source>The shop on %1 is in use by %2 other program(s); close the program on every till and try again. Nothing was restored.</source>
        <translation>Das Geschäft auf %1 wird von %2 anderen Programm(en) benutzt; schließen Sie das Programm an jeder Kasse und versuchen Sie es erneut. Nichts wurde zurückgespielt.</translation>
    </message>
    <message>
        <source>On %1 there is already the table %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>Auf %1 gibt es schon die Tabelle %2; sie blieb, wie sie ist. Mit &apos;tarvello-admin connect URI&apos; arbeiten Sie mit dem Geschäft, das dort liegt.</translation>
    </message>
    <message>
        <source>On %1 there is already the tables %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>Auf %1 gibt es schon die Tabellen %2; sie blieben, wie sie sind. Mit &apos;tarvello-admin connect URI&apos; arbeiten Sie mit dem Geschäft, das dort liegt.</translation>
    </message>
    <message>
        <source>The server URI cannot be read (%1).</source>
        <translation>Der Server-URI lässt sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>The table %1 has no column %2, the key by which the program changes its rows: every save of it would fail.</source>
        <translation>Die Tabelle %1 hat keine Spalte %2, den Schlüssel, über den das Programm ihre Zeilen ändert: jedes Speichern in ihr würde scheitern.</translation>
    </message>
    <message>
        <source>The table Bill is %1, not the view of each till&apos;s own lines (%2) that the set-up tool makes: the tills would print and empty each other&apos;s bills.</source>
        <translation>Die Tabelle Bill ist %1, nicht die Sicht auf die eigenen Zeilen jeder Kasse (%2), die das Einrichtungswerkzeug anlegt: die Kassen würden einander die Rechnungen drucken und leeren.</translation>
    </message>
    <message>
        <source>a table of its own</source>
        <translation>eine eigene Tabelle</translation>
    </message>
    <message>
        <source>a view of another making</source>
        <translation>eine Sicht anderer Herkunft</translation>
    </message>
    <message>
        <source>The table %1 has a trigger %2, which runs statements of its own.</source>
        <translation>Die Tabelle %1 hat einen Trigger %2, der eigene Anweisungen ausführt.</translation>
    </message>
    <message>
        <source>The table %1 has a rule %2, which changes what statements on it do.</source>
        <translation>Die Tabelle %1 hat eine Regel %2, die ändert, was Anweisungen auf ihr tun.</translation>
    </message>
    <message>
        <source>The folder %1 already holds %2; it was left as it is.</source>
        <translation>Der Ordner %1 enthält schon %2; daran wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The folder %1 holds the shop&apos;s database file %2; move it to the server with &apos;tarvello-admin migrate --to-server URI&apos; instead.</source>
        <translation>Der Ordner %1 enthält die Datenbankdatei %2 des Geschäfts; bringen Sie sie stattdessen mit &apos;tarvello-admin migrate --to-server URI&apos; auf den Server.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>In den Ordner %1 lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 does not reach the shop through it: %3</source>
        <translation>%1 wurde geschrieben, aber das Programm in %2 erreicht darüber das Geschäft nicht: %3</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 works on %3, not on the shop on %4.</source>
        <translation>%1 wurde geschrieben, aber das Programm in %2 arbeitet mit %3, nicht mit dem Geschäft auf %4.</translation>
    </message>
    <message>
        <source>The password could not be taken out of the server URI; nothing was written. Put it in libpq&apos;s password file.</source>
        <translation>Das Kennwort ließ sich nicht aus dem Server-URI nehmen; nichts wurde geschrieben. Legen Sie es in die Kennwortdatei von libpq.</translation>
    </message>
    <message>
        <source>%1 could not be named %2 (%3).</source>
        <translation>%1 konnte nicht in %2 umbenannt werden (%3).</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended; end it first with &apos;tarvello-admin migrate --to-server&apos; and that server. Nothing was copied.</source>
        <translation>Der Umzug des Geschäfts nach %1 wurde vor seinem Ende abgebrochen; beenden Sie ihn zuerst mit &apos;tarvello-admin migrate --to-server&apos; und diesem Server. Nichts wurde kopiert.</translation>
    </message>
    <message>
        <source>holds the control character U+0000, which the server cannot keep</source>
        <translation>enthält das Steuerzeichen U+0000, das der Server nicht speichern kann</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no date (the server takes YYYY-MM-DD)</source>
        <translation>enthält &quot;%1&quot;, was kein Datum ist (der Server nimmt YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no number</source>
        <translation>enthält &quot;%1&quot;, was keine Zahl ist</translation>
    </message>
    <message>
        <source>The table %1 %2 Nothing was copied, and the database file is as it was: correct that row in the file (or restore a backup), then migrate again.</source>
        <translation>Tabelle %1: %2 Nichts wurde kopiert, und die Datenbankdatei ist, wie sie war: berichtigen Sie diese Zeile in der Datei (oder spielen Sie eine Sicherung zurück) und führen Sie migrate dann erneut aus.</translation>
    </message>
    <message>
        <source>%1 holds no shop: the table %2 is missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>%1 enthält kein Geschäft: die Tabelle %2 fehlt. Legen Sie eines mit &apos;tarvello-admin init --server URI&apos; an.</translation>
    </message>
    <message>
        <source>%1 holds no shop: the tables %2 are missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>%1 enthält kein Geschäft: die Tabellen %2 fehlen. Legen Sie eines mit &apos;tarvello-admin init --server URI&apos; an.</translation>
    </message>
    <message>
        <source>%1 holds a shop the program cannot work on: %2 Nothing was written. Make the shop anew on an empty database with &apos;tarvello-admin init --server URI&apos; and restore a backup into it.</source>
        <translation>%1 enthält ein Geschäft, mit dem das Programm nicht arbeiten kann: %2 Nichts wurde geschrieben. Legen Sie das Geschäft mit &apos;tarvello-admin init --server URI&apos; auf einer leeren Datenbank neu an und spielen Sie eine Sicherung hinein.</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was copied.</source>
        <translation>Die Datenbank %1 wird vom Programm benutzt; schließen Sie das Programm (jeden Bildschirm, der mit dieser Datei arbeitet) und versuchen Sie es erneut. Nichts wurde kopiert.</translation>
    </message>
    <message>
        <source>could not be copied in its rows %1 to %2 (in the order they were saved): %3</source>
        <translation>Ihre Zeilen %1 bis %2 (in der Reihenfolge, in der sie gespeichert wurden) ließen sich nicht kopieren: %3</translation>
    </message>
    <message>
        <source>in its row %1 (in the order the rows were saved), column %2, %3</source>
        <translation>Ihre Zeile %1 (in der Reihenfolge, in der die Zeilen gespeichert wurden), Spalte %2, %3</translation>
    </message>
    <message>
        <source> Run &apos;tarvello-admin migrate --to-server&apos; with that server again: it ends the move when the server stored it, or makes it anew.</source>
        <translation> Führen Sie &apos;tarvello-admin migrate --to-server&apos; mit diesem Server erneut aus: es beendet den Umzug, wenn der Server ihn gespeichert hat, oder macht ihn neu.</translation>
    </message>
    <message>
        <source>%1 is already there; it was left as it is.</source>
        <translation>%1 ist schon da; daran wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The file %1 could not be made (%2).</source>
        <translation>Die Datei %1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The password is empty; a user needs a password to log in. Nothing was changed.</source>
        <translation>Das Kennwort ist leer; ein Benutzer braucht zum Anmelden ein Kennwort. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was changed.</source>
        <translation>Die Datenbank %1 wird vom Programm benutzt; schließen Sie das Programm (jeden Bildschirm, der mit dieser Datei arbeitet) und versuchen Sie es erneut. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>it was not opened.</source>
        <translation>sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 could not be written to its disk.</source>
        <translation>Die Datei %1 konnte nicht auf ihren Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder %1 could not be written to its disk.</source>
        <translation>Der Ordner %1 konnte nicht auf seinen Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The backup %1 is new; the old backup %2 could not be removed.</source>
        <translation>Die Sicherung %1 ist neu; die alte Sicherung %2 ließ sich nicht entfernen.</translation>
    </message>
    <message>
        <source>The program has no table &quot;%1&quot;; its tables are %2.</source>
        <translation>Das Programm hat keine Tabelle &quot;%1&quot;; seine Tabellen sind %2.</translation>
    </message>
    <message>
        <source>%1 is a folder; name the CSV file.</source>
        <translation>%1 ist ein Ordner; nennen Sie die CSV-Datei.</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>der Name des Artikels</translation>
    </message>
    <message>
        <source>the group</source>
        <translation>die Gruppe</translation>
    </message>
    <message>
        <source>the code</source>
        <translation>der Code</translation>
    </message>
    <message>
        <source>the size</source>
        <translation>die Größe</translation>
    </message>
    <message>
        <source>the white standard</source>
        <translation>der Weiß-Standard</translation>
    </message>
    <message>
        <source>the red standard</source>
        <translation>der Rot-Standard</translation>
    </message>
    <message>
        <source>the S.P. standard</source>
        <translation>der S.P.-Standard</translation>
    </message>
    <message>
        <source>the delux standard</source>
        <translation>der Delux-Standard</translation>
    </message>
    <message>
        <source>the quantity</source>
        <translation>die Menge</translation>
    </message>
    <message>
        <source>%1, line 1: %2 Nothing was imported.</source>
        <translation>%1, Zeile 1: %2 Nichts wurde eingelesen.</translation>
    </message>
    <message>
        <source>the heading names serial_no, but the serial numbers are given by the tool; remove that column.</source>
        <translation>die Kopfzeile nennt serial_no, aber die Seriennummern vergibt das Werkzeug; entfernen Sie diese Spalte.</translation>
    </message>
    <message>
        <source>the heading names %1, which is no column of itemmaster; its columns are %2.</source>
        <translation>die Kopfzeile nennt %1, das keine Spalte von itemmaster ist; seine Spalten sind %2.</translation>
    </message>
    <message>
        <source>an empty column</source>
        <translation>eine leere Spalte</translation>
    </message>
    <message>
        <source>the heading names %1 twice.</source>
        <translation>die Kopfzeile nennt %1 zweimal.</translation>
    </message>
    <message>
        <source>the heading names no column %1.</source>
        <translation>die Kopfzeile nennt keine Spalte %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>Die Datei %1 lässt sich nicht lesen (%2).</translation>
    </message>
    <message>
        <source>%1, %2 Nothing was imported.</source>
        <translation>%1, %2 Nichts wurde eingelesen.</translation>
    </message>
    <message>
        <source>The file %1 is empty; its first line must name the columns.</source>
        <translation>Die Datei %1 ist leer; ihre erste Zeile muss die Spalten nennen.</translation>
    </message>
    <message>
        <source>it has more fields than the heading names</source>
        <translation>sie hat mehr Felder, als die Kopfzeile nennt</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>and %1 more lines.</source>
        <translation>und %1 weitere Zeilen.</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
  %2</source>
        <translation>Aus %1 wurde nichts eingelesen:
  %2</translation>
    </message>
    <message>
        <source>%1 holds the control character U+%2 at character %3</source>
        <translation>%1 enthält das Steuerzeichen U+%2 an Zeichen %3</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; the item entry screen takes at most %3</source>
        <translation>%1 ist %2 Zeichen lang; der Bildschirm der Artikelerfassung nimmt höchstens %3</translation>
    </message>
    <message>
        <source>%1 %2 is below zero</source>
        <translation>%1 %2 ist kleiner als null</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>a language</source>
        <translation>eine Sprache</translation>
    </message>
    <message>
        <source>a server URI</source>
        <translation>einen Server-URI</translation>
    </message>
    <message>
        <source>The shop lives in %1; only a till of a shop on a server keeps saves of its own.</source>
        <translation>Das Geschäft liegt in %1; nur eine Kasse eines Geschäfts auf einem Server hält eigene Speicherungen zurück.</translation>
    </message>
    <message>
        <source>Nothing waits on this till (%1) to be sent.</source>
        <translation>An dieser Kasse (%1) wartet nichts darauf, gesendet zu werden.</translation>
    </message>
    <message>
        <source>No till has sent saves it kept to %1.</source>
        <translation>Keine Kasse hat zurückgehaltene Speicherungen an %1 gesendet.</translation>
    </message>
    <message>
        <source>Sent to %1 from the tills&apos; own files:</source>
        <translation>An %1 gesendet aus den eigenen Dateien der Kassen:</translation>
    </message>
    <message>
        <source>Sold while the server was away beyond the stock it had (the goods have left the shop: count the shelf and correct the stock in the item browser):</source>
        <translation>Über den damaligen Bestand hinaus verkauft, während der Server fort war (die Ware hat das Geschäft verlassen: zählen Sie das Regal und berichtigen Sie den Bestand im Artikelbrowser):</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 save, in the order they were made:</source>
        <translation>An dieser Kasse (%1) wartet auf das Senden: %2 Speicherung, in der Reihenfolge ihres Entstehens:</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 saves, in the order they were made:</source>
        <translation>An dieser Kasse (%1) warten auf das Senden: %2 Speicherungen, in der Reihenfolge ihres Entstehens:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>The first of them could not be sent when last tried: %1</source>
        <translation>Die erste davon ließ sich beim letzten Versuch nicht senden: %1</translation>
    </message>
    <message>
        <source>%1 sold %2 (kept %3, sent %4): stock %5 to %6%7</source>
        <translation>%1 verkaufte %2 (zurückgehalten %3, gesendet %4): Bestand %5 auf %6%7</translation>
    </message>
    <message>
        <source>, BEYOND THE STOCK</source>
        <translation>, ÜBER DEN BESTAND HINAUS</translation>
    </message>
    <message>
        <source>and %1 more sales.</source>
        <translation>und %1 weitere Verkäufe.</translation>
    </message>
    <message>
        <source>%1: %2 save, the last on %3</source>
        <translation>%1: %2 Speicherung, die letzte am %3</translation>
    </message>
    <message>
        <source>%1: %2 saves, the last on %3</source>
        <translation>%1: %2 Speicherungen, die letzte am %3</translation>
    </message>
    <message>
        <source>bill line</source>
        <translation>Rechnungszeile</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>Einkauf</translation>
    </message>
    <message>
        <source>expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>new bill</source>
        <translation>neue Rechnung</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speicherung</translation>
    </message>
    <message>
        <source> of %1: %2</source>
        <translation> über %1: %2</translation>
    </message>
    <message>
        <source> of %1 x %2 (%3), %4</source>
        <translation> von %1 x %2 (%3), %4</translation>
    </message>
</context>
</TS>
