<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BIll</name>
    <message>
        <source>The bill cannot be shown.
%1</source>
        <translation>La facture ne peut pas être affichée.
%1</translation>
    </message>
    <message>
        <source>Customer Bill</source>
        <translation>Facture client</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Item Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Billentry</name>
    <message>
        <source>BILL MASTER</source>
        <translation>FACTURE</translation>
    </message>
    <message>
        <source>Print Bill</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>NO CURRENT RECORD</source>
        <translation>AUCUN ENREGISTREMENT EN COURS</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>Retour arrière pour revenir</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout voir</translation>
    </message>
    <message>
        <source>The grand total is not a number</source>
        <translation>Le total général n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
</context>
<context>
    <name>DailyExpense</name>
    <message>
        <source>Please Enter the DATE</source>
        <translation>Saisissez la DATE</translation>
    </message>
    <message>
        <source>Please Enter the AMOUNT IN RS</source>
        <translation>Saisissez le MONTANT EN RS</translation>
    </message>
    <message>
        <source>Please Enter the EXPENSE DETIAL</source>
        <translation>Saisissez le DÉTAIL DE LA DÉPENSE</translation>
    </message>
    <message>
        <source>The Expense Detail has submitted. Press Escape to exit.</source>
        <translation>La dépense est enregistrée. Échap pour quitter.</translation>
    </message>
    <message>
        <source>DAILY EXPENSE</source>
        <translation>DÉPENSE DU JOUR</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The connection closed before the save was complete; nothing was stored.</source>
        <translation>La connexion s&apos;est fermée avant la fin de l&apos;enregistrement ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>A part of the save failed; nothing was stored.</source>
        <translation>Une partie de l&apos;enregistrement a échoué ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>A read of one moment cannot begin in a save.</source>
        <translation>Une lecture d&apos;un instant ne peut pas commencer pendant un enregistrement.</translation>
    </message>
    <message>
        <source>The number %1 is too large.</source>
        <translation>Le nombre %1 est trop grand.</translation>
    </message>
    <message>
        <source>The disk is full: the file %1 could not be written.</source>
        <translation>Le disque est plein : le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Le fichier %1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1 : %2.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>Ligne %1 : un champ entre guillemets n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>Aucun enregistrement en cours</translation>
    </message>
    <message>
        <source>The result set is not open.</source>
        <translation>Le jeu de résultats n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The connection to the database is closed.</source>
        <translation>La connexion à la base est fermée.</translation>
    </message>
    <message>
        <source>Rows of the database change only inside a save; nothing was written.</source>
        <translation>Les lignes de la base ne changent que pendant un enregistrement ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The rows of this result cannot be changed.</source>
        <translation>Les lignes de ce résultat ne peuvent pas être modifiées.</translation>
    </message>
    <message>
        <source>There is no column %1 in this result.</source>
        <translation>Ce résultat n&apos;a pas de colonne %1.</translation>
    </message>
    <message>
        <source>The statement takes %1 values but was given %2.</source>
        <translation>L&apos;instruction prend %1 valeurs mais en a reçu %2.</translation>
    </message>
    <message>
        <source>Only one statement can be run at a time.</source>
        <translation>Une seule instruction peut être exécutée à la fois.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be stored in the %2 column %3.</source>
        <translation>Le texte &quot;%1&quot; ne peut pas être enregistré dans la colonne %3 (%2).</translation>
    </message>
    <message>
        <source>The server gave the number &quot;%1&quot; in the column %2, which the program cannot read.</source>
        <translation>Le serveur a donné dans la colonne %2 le nombre &quot;%1&quot;, que le programme ne sait pas lire.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached (%1): %2 Nothing was read or saved.</source>
        <translation>Le serveur du magasin est injoignable (%1) : %2 Rien n&apos;a été lu ni enregistré.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost during this save; nothing of it was stored.</source>
        <translation>La connexion à %1 a été perdue pendant cet enregistrement ; rien n&apos;en a été enregistré.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>La connexion à %1 a été perdue pendant l&apos;enregistrement : il a été enregistré en entier ou pas du tout. Regardez la liste avant d&apos;enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing of this save was stored. Save again when the server is back.</source>
        <translation>La connexion à %1 a été perdue ; rien de cet enregistrement n&apos;a été enregistré. Enregistrez à nouveau quand le serveur sera revenu.</translation>
    </message>
    <message>
        <source>The database is in use by another program; try again when it is free.</source>
        <translation>La base est utilisée par un autre programme ; réessayez quand elle sera libre.</translation>
    </message>
    <message>
        <source>The database has no table (%1).</source>
        <translation>Il manque une table à la base (%1).</translation>
    </message>
    <message>
        <source>The database has no column (%1).</source>
        <translation>Il manque une colonne à la base (%1).</translation>
    </message>
    <message>
        <source>A value does not fit its column (%1).</source>
        <translation>Une valeur ne convient pas à sa colonne (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full (%1). Nothing was saved.</source>
        <translation>Le disque du serveur est plein (%1). Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2). Nothing was saved.</source>
        <translation>%1 ne peut pas être écrit (%2). Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open.</source>
        <translation>Le fichier %1 n&apos;est pas une base que ce programme peut ouvrir.</translation>
    </message>
    <message>
        <source>The database file %1 was not found.</source>
        <translation>Le fichier de base %1 est introuvable.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read.</source>
        <translation>Le fichier de base %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The journal %1-wal beside the database %1 does not belong to it: %2. Nothing was changed. Move %1-wal out of the folder (keep it) and start again; if the database then lacks recent work, restore a backup.</source>
        <translation>Le journal %1-wal à côté de la base %1 ne lui appartient pas : %2. Rien n&apos;a été modifié. Sortez %1-wal du dossier (gardez-le) et recommencez ; s&apos;il manque alors du travail récent à la base, restaurez une sauvegarde.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: the file or its folder is read-only. Nothing was saved.</source>
        <translation>Le fichier de base %1 ne peut pas être écrit : le fichier ou son dossier est en lecture seule. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The disk is full: the database file %1 could not be written. Nothing was saved.</source>
        <translation>Le disque est plein : le fichier de base %1 n&apos;a pas pu être écrit. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open, or it is damaged.</source>
        <translation>Le fichier %1 n&apos;est pas une base que ce programme peut ouvrir, ou il est endommagé.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened for writing: its folder is read-only.</source>
        <translation>Le fichier de base %1 ne peut pas être ouvert en écriture : son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened.</source>
        <translation>Le fichier de base %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The database file %1 could not be read or written (%2).</source>
        <translation>Le fichier de base %1 n&apos;a pas pu être lu ou écrit (%2).</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>La base n&apos;a pas de table %1.</translation>
    </message>
    <message>
        <source>The database has no column %1.</source>
        <translation>La base n&apos;a pas de colonne %1.</translation>
    </message>
    <message>
        <source>The engine&apos;s safe settings could not be made.</source>
        <translation>Les réglages sûrs de la base n&apos;ont pas pu être faits.</translation>
    </message>
    <message>
        <source>The statement is empty.</source>
        <translation>L&apos;instruction est vide.</translation>
    </message>
    <message>
        <source>A row reader only reads.</source>
        <translation>Un lecteur de lignes ne fait que lire.</translation>
    </message>
    <message>
        <source>The table %1 has columns named rowid, _rowid_ and oid; its rows cannot be told apart. Restore a backup (tarvello-admin restore FILE).</source>
        <translation>La table %1 a des colonnes nommées rowid, _rowid_ et oid ; ses lignes ne peuvent pas être distinguées. Restaurez une sauvegarde (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>The database file %1 is read-only; nothing can be saved.</source>
        <translation>Le fichier de base %1 est en lecture seule ; rien ne peut être enregistré.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Erreur %1 : %2</translation>
    </message>
    <message>
        <source>The folder %1 holds more than one database file: %2. Only one of them is the shop&apos;s database; move the others out of the folder (keep them until you are sure), then try again. Nothing was opened or changed.</source>
        <translation>Le dossier %1 contient plus d&apos;un fichier de base : %2. Un seul est la base du magasin ; sortez les autres du dossier (gardez-les jusqu&apos;à en être sûr), puis réessayez. Rien n&apos;a été ouvert ni modifié.</translation>
    </message>
    <message>
        <source>The connection text names no database file.</source>
        <translation>Le texte de connexion ne nomme aucun fichier de base.</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file; %4</source>
        <translation>%1 %2 est %3, pas un fichier ; %4</translation>
    </message>
    <message>
        <source>The folder %1 cannot be looked at (%2).</source>
        <translation>Le dossier %1 ne peut pas être consulté (%2).</translation>
    </message>
    <message>
        <source>A file in %1 could not be given to its owner (%2).</source>
        <translation>Un fichier de %1 n&apos;a pas pu être donné à son propriétaire (%2).</translation>
    </message>
    <message>
        <source>A file in %1 could not be protected (%2).</source>
        <translation>Un fichier de %1 n&apos;a pas pu être protégé (%2).</translation>
    </message>
    <message>
        <source>%1 is the shop&apos;s database %2 or one of its journal files%3; nothing was written. Name another file.</source>
        <translation>%1 est la base %2 du magasin ou l&apos;un de ses journaux%3 ; rien n&apos;a été écrit. Nommez un autre fichier.</translation>
    </message>
    <message>
        <source> (through a link to %1)</source>
        <translation> (par un lien vers %1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not in the group %2 (or you joined it and have not logged in again since), and only its members may open it. %3</source>
        <translation>%1 ne peut pas être ouvert : vous n&apos;êtes pas dans le groupe %2 (ou vous l&apos;avez rejoint sans vous reconnecter depuis), et seuls ses membres peuvent l&apos;ouvrir. %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: this user (%2) may not %3 %4, which belongs to %5 and the group %6. Run this as its owner or as root.</source>
        <translation>%1 ne peut pas être ouvert : cet utilisateur (%2) ne peut pas %3 %4, qui appartient à %5 et au groupe %6. Lancez ceci en tant que propriétaire ou root.</translation>
    </message>
    <message>
        <source>The program&apos;s translation into %1 is missing.</source>
        <translation>La traduction du programme en %1 manque.</translation>
    </message>
    <message>
        <source>The password library cannot start.</source>
        <translation>La bibliothèque des mots de passe ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>Not enough memory to protect the password.</source>
        <translation>Pas assez de mémoire pour protéger le mot de passe.</translation>
    </message>
    <message>
        <source>The settings file %1 %2.</source>
        <translation>Le fichier de réglages %1 %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended (%2 is left from it); nothing was opened, so that no till saves where the shop no longer is. Run &apos;tarvello-admin migrate --to-server URI&apos; again on this till with the same server: it ends the move, or makes it anew.</source>
        <translation>Le transfert du magasin vers %1 a été interrompu avant sa fin (il en reste %2) ; rien n&apos;a été ouvert, pour qu&apos;aucune caisse n&apos;enregistre là où le magasin n&apos;est plus. Relancez &apos;tarvello-admin migrate --to-server URI&apos; sur cette caisse avec le même serveur : il termine le transfert, ou le refait.</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>Le fichier de base</translation>
    </message>
    <message>
        <source>nothing was read or changed. Move it out of the folder and put the shop&apos;s database there (tarvello-admin restore FILE).</source>
        <translation>rien n&apos;a été lu ni modifié. Sortez-le du dossier et mettez-y la base du magasin (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>with it the file cannot be read</source>
        <translation>avec lui le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>it holds the tables of another database</source>
        <translation>il contient les tables d&apos;une autre base</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>This account has joined the group since it logged in: log out and log in again, then try again.</source>
        <translation>Ce compte a rejoint le groupe depuis sa connexion : déconnectez-vous et reconnectez-vous, puis réessayez.</translation>
    </message>
    <message>
        <source>Ask whoever looks after this machine to add you (sudo adduser %1 %2), then log out and log in again.</source>
        <translation>Demandez à la personne qui gère cette machine de vous ajouter (sudo adduser %1 %2), puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>read and write the file</source>
        <translation>lire et écrire</translation>
    </message>
    <message>
        <source>read the file</source>
        <translation>lire</translation>
    </message>
    <message>
        <source>write in the folder</source>
        <translation>écrire dans</translation>
    </message>
    <message>
        <source>enter the folder</source>
        <translation>entrer dans</translation>
    </message>
    <message>
        <source>can be changed by every user of this machine, who could send the tills to a server of their own; it was not used. Let only its owner change it: chmod 640 %1</source>
        <translation>peut être modifié par chaque utilisateur de cette machine, qui pourrait envoyer les caisses vers son propre serveur ; il n&apos;a pas été utilisé. Que seul son propriétaire puisse le modifier : chmod 640 %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>est trop grand</translation>
    </message>
    <message>
        <source>holds a line that is not KEY = VALUE</source>
        <translation>contient une ligne qui n&apos;est pas KEY = VALUE</translation>
    </message>
    <message>
        <source>holds a password and other users of this machine can read it; take the password out (libpq&apos;s password file holds it) or let only its owner read the file</source>
        <translation>contient un mot de passe et d&apos;autres utilisateurs de cette machine peuvent le lire ; retirez le mot de passe (le fichier de mots de passe de libpq le garde) ou que seul son propriétaire puisse lire le fichier</translation>
    </message>
    <message>
        <source>names a server in a form that cannot be read (%1)</source>
        <translation>nomme un serveur sous une forme illisible (%1)</translation>
    </message>
    <message>
        <source>belongs to the user %1, not to %2, who owns its folder%3; it was not used. If it is the shop&apos;s, give it to %2: chown %2 %4; else remove it</source>
        <translation>appartient à l&apos;utilisateur %1, non à %2, propriétaire de son dossier%3 ; il n&apos;a pas été utilisé. S&apos;il est au magasin, donnez-le à %2 : chown %2 %4 ; sinon supprimez-le</translation>
    </message>
    <message>
        <source>, nor to root</source>
        <translation>, ni à root</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field</source>
        <translation>du texte suit le guillemet fermant d&apos;un champ</translation>
    </message>
    <message>
        <source>Folded by the %1 rule, these serial numbers are held by more than one item: %2. Nothing was changed.</source>
        <translation>Repliés selon la règle %1, ces numéros d&apos;ordre appartiennent à plus d&apos;un article : %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 (%2 items)</source>
        <translation>%1 (%2 articles)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message>
        <source>the shop&apos;s server</source>
        <translation>le serveur du magasin</translation>
    </message>
    <message>
        <source>the server %1</source>
        <translation>le serveur %1</translation>
    </message>
    <message>
        <source>the database %1 on the server %2</source>
        <translation>la base %1 sur le serveur %2</translation>
    </message>
    <message>
        <source>a trigger %1 on the table %2, which runs statements of its own</source>
        <translation>un déclencheur %1 sur la table %2, qui exécute ses propres instructions</translation>
    </message>
    <message>
        <source>a view %1</source>
        <translation>une vue %1</translation>
    </message>
    <message>
        <source>a virtual table %1, which runs code of its own</source>
        <translation>une table virtuelle %1, qui exécute son propre code</translation>
    </message>
    <message>
        <source>a table %1 made WITHOUT ROWID, whose rows have no row key</source>
        <translation>une table %1 créée WITHOUT ROWID, dont les lignes n&apos;ont pas de clé de ligne</translation>
    </message>
    <message>
        <source>a column %1.%2, which hides the row key</source>
        <translation>une colonne %1.%2, qui cache la clé de ligne</translation>
    </message>
    <message>
        <source>a generated column %1.%2, which no save can write</source>
        <translation>une colonne générée %1.%2, qu&apos;aucun enregistrement ne peut écrire</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>elle contient un saut de ligne</translation>
    </message>
    <message>
        <source>the shop on %1</source>
        <translation>le magasin sur %1</translation>
    </message>
    <message>
        <source>The value is taken: another row holds it already (%1).</source>
        <translation>La valeur est prise : une autre ligne la tient déjà (%1).</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>Aucune réponse de %1 à temps, et le programme a abandonné la connexion pendant l&apos;enregistrement : il a été enregistré en entier ou pas du tout. Regardez la liste avant d&apos;enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing of this save was stored. Save again when the server is back.</source>
        <translation>Aucune réponse de %1 à temps, et le programme a abandonné la connexion ; rien de cet enregistrement n&apos;a été enregistré. Enregistrez à nouveau quand le serveur sera revenu.</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing was read or saved. Try again when the server is back.</source>
        <translation>Aucune réponse de %1 à temps, et le programme a abandonné la connexion ; rien n&apos;a été lu ni enregistré. Réessayez quand le serveur sera revenu.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing was read or saved. Try again when the server is back.</source>
        <translation>La connexion à %1 a été perdue ; rien n&apos;a été lu ni enregistré. Réessayez quand le serveur sera revenu.</translation>
    </message>
    <message>
        <source>%1 stored the save, but its standby server did not confirm it: it may be lost if this server fails now. Look at the list before you save it again.</source>
        <translation>%1 a enregistré, mais son serveur de secours ne l&apos;a pas confirmé : l&apos;enregistrement peut être perdu si ce serveur tombe maintenant. Regardez la liste avant d&apos;enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>gives &quot;offline days&quot; as %1, not a whole number of days from 0 to 3650</source>
        <translation>donne « offline days » comme %1, pas un nombre entier de jours de 0 à 3650</translation>
    </message>
</context>
<context>
    <name>EntryScreens</name>
    <message>
        <source>The total of that price and quantity is too large</source>
        <translation>Le total de ce prix et de cette quantité est trop grand</translation>
    </message>
    <message>
        <source>The field name cannot be left empty. Please enter the name</source>
        <translation>Le champ nom ne peut pas rester vide. Saisissez le nom</translation>
    </message>
    <message>
        <source>The field address cannot be left empty. Please enter the address</source>
        <translation>Le champ adresse ne peut pas rester vide. Saisissez l&apos;adresse</translation>
    </message>
    <message>
        <source>The field qualification cannot be left empty. Please enter the qualification</source>
        <translation>Le champ qualification ne peut rester vide. Saisissez la qualification</translation>
    </message>
    <message>
        <source>The field Courese ID cannot be left empty. Please select the course</source>
        <translation>Le champ ID du cours ne peut rester vide. Choisissez le cours</translation>
    </message>
    <message>
        <source>The field age cannot be left empty. Please enter the age</source>
        <translation>Le champ âge ne peut pas rester vide. Saisissez l&apos;âge</translation>
    </message>
    <message>
        <source>The Course Description not given.</source>
        <translation>La description du cours manque.</translation>
    </message>
    <message>
        <source>Please Enter the Counceller Name</source>
        <translation>Saisissez le nom du conseiller</translation>
    </message>
    <message>
        <source>Please enter the fees.</source>
        <translation>Saisissez les frais.</translation>
    </message>
    <message>
        <source>Please enter the Quantity atleast 0</source>
        <translation>Saisissez la quantité, au moins 0</translation>
    </message>
    <message>
        <source>The Item Detail has submitted. Press Escape to exit.</source>
        <translation>L&apos;article est enregistré. Échap pour quitter.</translation>
    </message>
    <message>
        <source>Serial Number %1 was taken meanwhile. Press SAVE to save the item as %2.</source>
        <translation>Le numéro %1 a été pris entre-temps. ENREGISTRER enregistre l&apos;article sous le %2.</translation>
    </message>
    <message>
        <source>THAT ITEM IS NOT AVIALABLE</source>
        <translation>CET ARTICLE N&apos;EXISTE PAS</translation>
    </message>
    <message>
        <source>item qty updated</source>
        <translation>quantité de l&apos;article mise à jour</translation>
    </message>
    <message>
        <source>Sorry Not Enough Stock </source>
        <translation>Désolé, stock insuffisant </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Quantity , At least 0 is must </source>
        <translation>Saisissez la quantité de l&apos;article, au moins 0 </translation>
    </message>
    <message>
        <source>The item was changed by another program while the sale was made; nothing was saved. Save again.</source>
        <translation>Un autre programme a modifié l&apos;article pendant la vente ; rien n&apos;a été enregistré. Enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>Expensedetails</name>
    <message>
        <source>Expense Master Details</source>
        <translation>Liste des dépenses</translation>
    </message>
    <message>
        <source>Date  is </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source> Date</source>
        <translation> Date</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Montant total</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Exporting %1 rows to %2 ...</source>
        <translation>Export de %1 lignes vers %2 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The list was closed while it was exported; %1 was not written.</source>
        <translation>La liste a été fermée pendant l&apos;export ; %1 n&apos;a pas été écrit.</translation>
    </message>
</context>
<context>
    <name>Itemdetails</name>
    <message>
        <source>Item Master Details</source>
        <translation>Liste des articles</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Article : </translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro d&apos;ordre</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Nom de l&apos;article</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>Norme blanc</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>Norme rouge</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>Norme S.P.</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>Norme Delux</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Update itemmaster: itemname = %1, groupname = %2</source>
        <translation>Modification de itemmaster : itemname = %1, groupname = %2</translation>
    </message>
    <message>
        <source>; serial_no = %1</source>
        <translation> ; serial_no = %1</translation>
    </message>
    <message>
        <source>The record has updated. Press escape to exit</source>
        <translation>L&apos;enregistrement est modifié. Échap pour quitter</translation>
    </message>
    <message>
        <source>The record has deleted. Press escape to exit</source>
        <translation>L&apos;enregistrement est supprimé. Échap pour quitter</translation>
    </message>
    <message>
        <source>Item %1 was changed by another till or screen after it was shown here, so nothing was saved. It now reads: %2. The boxes you did not change show it now; press Update again to save your changes over it.</source>
        <translation>L&apos;article %1 a été modifié à une autre caisse ou dans un autre écran après son affichage ici ; rien n&apos;a donc été enregistré. Il contient maintenant : %2. Les cases que vous n&apos;avez pas modifiées l&apos;affichent désormais ; appuyez de nouveau sur « Modifier » pour enregistrer vos modifications par-dessus.</translation>
    </message>
</context>
<context>
    <name>Itementry</name>
    <message>
        <source>ITEM MASTER</source>
        <translation>ARTICLES</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro d&apos;ordre</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Nom de l&apos;article</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>Norme blanc</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>Norme rouge</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>Norme S.P.</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>Norme Delux</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Please Enter the Item Name</source>
        <translation>Saisissez le nom de l&apos;article</translation>
    </message>
    <message>
        <source>Please Enter the Item Code No</source>
        <translation>Saisissez le code de l&apos;article</translation>
    </message>
    <message>
        <source>Please Enter the Item Group</source>
        <translation>Saisissez le groupe de l&apos;article</translation>
    </message>
    <message>
        <source>Please Enter the Item Size for exp. 18&apos;&apos;X12&apos;&apos;</source>
        <translation>Saisissez la taille de l&apos;article, par ex. 18&apos;&apos;X12&apos;&apos;</translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s White Colour Standred </source>
        <translation>Saisissez la norme de couleur blanc de l&apos;article </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Red Colour Standred </source>
        <translation>Saisissez la norme de couleur rouge de l&apos;article </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s S.P. Colour Standred </source>
        <translation>Saisissez la norme de couleur S.P. de l&apos;article </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Delux Colour Standred </source>
        <translation>Saisissez la norme de couleur Delux de l&apos;article </translation>
    </message>
</context>
<context>
    <name>LineScreen</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Adresse du client</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Item &apos;s Name</source>
        <translation>Nom de l&apos;article</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Montant total</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Delear&apos;s Name</source>
        <translation>Fournisseur</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Add New Item</source>
        <translation>Nouvel article</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD NEW ITEM </source>
        <translation>CLIQUEZ ICI POUR CRÉER UN NOUVEL ARTICLE </translation>
    </message>
    <message>
        <source>Sale Item</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>CLICK HERE TO SALE NEW ITEM </source>
        <translation>CLIQUEZ ICI POUR VENDRE UN ARTICLE </translation>
    </message>
    <message>
        <source>Purchase Item</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>CLICK HERE TO PURCHASE NEW ITEM </source>
        <translation>CLIQUEZ ICI POUR ACHETER UN ARTICLE </translation>
    </message>
    <message>
        <source>Daily Expense</source>
        <translation>Dépense du jour</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD EXPENSE DETAILS </source>
        <translation>CLIQUEZ ICI POUR SAISIR UNE DÉPENSE </translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Consultation</translation>
    </message>
    <message>
        <source>CLICK HERE TO VIEW ALL DETAILS</source>
        <translation>CLIQUEZ ICI POUR CONSULTER TOUTES LES LISTES</translation>
    </message>
    <message>
        <source>Make A New Bill</source>
        <translation>Facturer</translation>
    </message>
    <message>
        <source>CLICK HERE TO MAKE NEW BILL AND SALE ITEM </source>
        <translation>CLIQUEZ ICI POUR UNE NOUVELLE FACTURE AVEC VENTE </translation>
    </message>
    <message>
        <source>Do you want to exit(Y/N)?</source>
        <translation>Voulez-vous quitter (Y/N) ?</translation>
    </message>
</context>
<context>
    <name>Purchaseentry</name>
    <message>
        <source>PURCHASE MASTER</source>
        <translation>ACHAT</translation>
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
        <translation>Réassort</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Quantity Less Than</source>
        <translation>Quantité sous</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>Retour arrière pour revenir</translation>
    </message>
</context>
<context>
    <name>Saledetails</name>
    <message>
        <source>Sale Master Details</source>
        <translation>Liste des ventes</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Article : </translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation>Date de vente</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Nom de l&apos;article</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Adresse du client</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Montant total</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
</context>
<context>
    <name>Saleentry</name>
    <message>
        <source>SALE MASTER</source>
        <translation>VENTE</translation>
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
        <translation>Une erreur inattendue a interrompu cette étape.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The shop&apos;s server is back: every save kept on this till has been sent to it.</source>
        <translation>Le serveur du magasin est de retour : tout ce que gardait cette caisse est envoyé.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached, so this save is kept on this till; it is sent when the server is back. Saves waiting to be sent: %1.</source>
        <translation>Le serveur du magasin est injoignable, cet enregistrement est donc gardé sur cette caisse ; il sera envoyé au retour du serveur. Enregistrements en attente d&apos;envoi : %1.</translation>
    </message>
    <message>
        <source>The first of them could not be sent yet: %1</source>
        <translation>Le premier d&apos;entre eux n&apos;a pas encore pu être envoyé : %1</translation>
    </message>
</context>
<context>
    <name>Till</name>
    <message>
        <source>The shop&apos;s server cannot be reached. While it is away, only users who have logged in on this till before can log in.</source>
        <translation>Le serveur du magasin est injoignable. Pendant son absence, seuls les utilisateurs qui se sont déjà connectés sur cette caisse peuvent se connecter.</translation>
    </message>
    <message>
        <source>New items are added on the shop&apos;s server, which cannot be reached now; nothing was saved. Sales, purchases, bill lines and expenses are kept on this till until the server is back.</source>
        <translation>Les nouveaux articles sont ajoutés sur le serveur du magasin, injoignable pour l&apos;instant ; rien n&apos;a été enregistré. Les ventes, achats, lignes de facture et dépenses sont gardés sur cette caisse jusqu&apos;au retour du serveur.</translation>
    </message>
    <message>
        <source>Items are changed and deleted on the shop&apos;s server, which cannot be reached now; nothing was changed.</source>
        <translation>Les articles sont modifiés et supprimés sur le serveur du magasin, injoignable pour l&apos;instant ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached; this list is shown again when it is back. What this till sells meanwhile is kept on it.</source>
        <translation>Le serveur du magasin est injoignable ; cette liste s&apos;affichera de nouveau à son retour. Ce que cette caisse vend entre-temps est gardé sur elle.</translation>
    </message>
    <message>
        <source>This till has never read the shop from its server, so it holds nothing to sell from until the server is back.</source>
        <translation>Cette caisse n&apos;a jamais lu le magasin depuis son serveur : elle n&apos;a rien à vendre jusqu&apos;au retour du serveur.</translation>
    </message>
    <message>
        <source>This till cannot keep its saves: %1</source>
        <translation>Cette caisse ne peut pas garder ses enregistrements : %1</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached.</source>
        <translation>Le serveur du magasin est injoignable.</translation>
    </message>
    <message>
        <source>The shop lets its tills sell only while the server answers (offline days = 0 in %1).</source>
        <translation>Les caisses ne vendent que si le serveur répond (offline days = 0 dans %1).</translation>
    </message>
    <message>
        <source>What this till holds of the shop was read from the server on %1, more than %2 days ago (offline days in %3): it sells again when the server is back.</source>
        <translation>Ce que cette caisse connaît du magasin a été lu depuis le serveur le %1, il y a plus de %2 jours (offline days dans %3) : elle vendra de nouveau au retour du serveur.</translation>
    </message>
    <message>
        <source>The file %1 is not this till&apos;s own file; it was left as it is. Move it out of the folder: the till makes its file anew when it next reaches the shop&apos;s server.</source>
        <translation>Le fichier %1 n&apos;est pas le fichier propre de cette caisse ; il a été laissé tel quel. Déplacez-le hors du dossier : la caisse refera son fichier la prochaine fois qu&apos;elle joindra le serveur du magasin.</translation>
    </message>
    <message>
        <source>The till&apos;s own file %1 could not be made (%2).</source>
        <translation>Le fichier propre de la caisse %1 n&apos;a pas pu être créé (%2).</translation>
    </message>
</context>
<context>
    <name>ViewAllDetails</name>
    <message>
        <source>Item Stock Detail</source>
        <translation>Stock des articles</translation>
    </message>
    <message>
        <source>Item Master Details</source>
        <translation>Liste des articles</translation>
    </message>
    <message>
        <source>Sale Detail</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Item Sale Master Details</source>
        <translation>Liste des ventes</translation>
    </message>
    <message>
        <source>Purchase Detail</source>
        <translation>Achats</translation>
    </message>
    <message>
        <source>Item Purchase Master Details</source>
        <translation>Liste des achats</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Réassort</translation>
    </message>
    <message>
        <source>Item Reorder Level Details</source>
        <translation>Articles sous un seuil de stock</translation>
    </message>
    <message>
        <source>Expense Detail</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Item Daily Expense Details</source>
        <translation>Liste des dépenses du jour</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Ovra Present</source>
        <translation>Ovra présente</translation>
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
        <translation>Plateforme : Microsoft Windows</translation>
    </message>
    <message>
        <source>Company  : Ovra Education</source>
        <translation>Société  : Ovra Education</translation>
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
        <translation>Bienvenue dans Brevan Automation System</translation>
    </message>
    <message>
        <source>Invalid UserName/Password. Login denied</source>
        <translation>Identifiants incorrects. Connexion refusée</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>La langue %1 n&apos;existe pas ; le programme parle %2.</translation>
    </message>
</context>
<context>
    <name>purchasedetails</name>
    <message>
        <source>Purchase Master Details</source>
        <translation>Liste des achats</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Article : </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Nom de l&apos;article</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Dealer Name</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Montant total</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total général</translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimer l&apos;état</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>En &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation>Enregistrer l&apos;état en fichier PDF</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>Fermer l&apos;état</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>L&apos;état n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>L&apos;état n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Largeur de page</translation>
    </message>
</context>
<context>
    <name>tarvello-admin</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>La langue %1 n&apos;existe pas ; le programme parle %2.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>the password was not written into %1; put it in libpq&apos;s password file (~/.pgpass, readable by its owner only) of every user who runs the program.</source>
        <translation>le mot de passe n&apos;a pas été écrit dans %1 ; mettez-le dans le fichier de mots de passe de libpq (~/.pgpass, lisible par son seul propriétaire) de chaque utilisateur qui lance le programme.</translation>
    </message>
    <message>
        <source>stopped; nothing was changed.</source>
        <translation>arrêté ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Created the shop&apos;s tables on %1; %2 names it.</source>
        <translation>Les tables du magasin ont été créées sur %1 ; %2 le nomme.</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 a été créé.</translation>
    </message>
    <message>
        <source>The program in %1 now works on the shop on %2.</source>
        <translation>Le programme de %1 travaille désormais sur le magasin de %2.</translation>
    </message>
    <message>
        <source>Copying the shop to the server</source>
        <translation>Copie du magasin vers le serveur</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>The move of the shop to %1 that was stopped had been stored on the server whole; %2 now names it. The database file is kept as it was.</source>
        <translation>Le transfert interrompu du magasin vers %1 avait été enregistré en entier sur le serveur ; %2 le nomme désormais. Le fichier de la base reste tel quel.</translation>
    </message>
    <message>
        <source>Copied every row of the shop to %1; %2 names it. The database file is kept as it was.</source>
        <translation>Toutes les lignes du magasin ont été copiées vers %1 ; %2 le nomme. Le fichier de la base reste tel quel.</translation>
    </message>
    <message>
        <source>Removed the user %1.</source>
        <translation>L&apos;utilisateur %1 a été supprimé.</translation>
    </message>
    <message>
        <source>The user %1 already exists; use passwd to change the password.</source>
        <translation>L&apos;utilisateur %1 existe déjà ; changez le mot de passe avec passwd.</translation>
    </message>
    <message>
        <source>Added the user %1.</source>
        <translation>L&apos;utilisateur %1 a été ajouté.</translation>
    </message>
    <message>
        <source>There is no user %1.</source>
        <translation>Il n&apos;y a pas d&apos;utilisateur %1.</translation>
    </message>
    <message>
        <source>Changed the password of %1.</source>
        <translation>Le mot de passe de %1 a été changé.</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin backup --help&apos; for its usage.</source>
        <translation>Lancez &apos;tarvello-admin backup --help&apos; pour son usage.</translation>
    </message>
    <message>
        <source>%1; the copy passed its check.</source>
        <translation>%1 ; la copie a passé sa vérification.</translation>
    </message>
    <message>
        <source>%1, but the copy would not restore: %2 restore takes only the program&apos;s own tables and columns: take what is named out of the database (it is not the program&apos;s), then back up again.</source>
        <translation>%1, mais la copie ne se restaurerait pas : %2 restore ne prend que les tables et colonnes du programme : retirez de la base ce qui est nommé (ce n&apos;est pas au programme), puis sauvegardez à nouveau.</translation>
    </message>
    <message>
        <source>Copying the database</source>
        <translation>Copie de la base</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>Backed up %1 into %2</source>
        <translation>%1 a été sauvegardé dans %2</translation>
    </message>
    <message>
        <source>No old backup was removed.</source>
        <translation>Aucune ancienne sauvegarde n&apos;a été supprimée.</translation>
    </message>
    <message>
        <source>Removed the old backup %1.</source>
        <translation>L&apos;ancienne sauvegarde %1 a été supprimée.</translation>
    </message>
    <message>
        <source>backup takes either DEST or --into FOLDER.</source>
        <translation>backup prend soit DEST, soit --into FOLDER.</translation>
    </message>
    <message>
        <source>--keep goes with --into FOLDER.</source>
        <translation>--keep va avec --into FOLDER.</translation>
    </message>
    <message>
        <source>backup needs DEST or --into FOLDER.</source>
        <translation>backup demande DEST ou --into FOLDER.</translation>
    </message>
    <message>
        <source>Copying the backup</source>
        <translation>Copie de la sauvegarde</translation>
    </message>
    <message>
        <source>Restored %1 as %2.</source>
        <translation>%1 a été restauré en tant que %2.</translation>
    </message>
    <message>
        <source>The database it replaced is kept as %1.</source>
        <translation>La base remplacée est gardée sous %1.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <translation>%1 a été vérifié.</translation>
    </message>
    <message>
        <source>File: NOT CHECKED. %1</source>
        <translation>Fichier : NON VÉRIFIÉ. %1</translation>
    </message>
    <message>
        <source>Server: every table can be read.</source>
        <translation>Serveur : chaque table peut être lue.</translation>
    </message>
    <message>
        <source>File: sound (integrity check passed).</source>
        <translation>Fichier : sain (contrôle d&apos;intégrité réussi).</translation>
    </message>
    <message>
        <source>Server: SOME TABLES CANNOT BE READ:</source>
        <translation>Serveur : CERTAINES TABLES NE PEUVENT PAS ÊTRE LUES :</translation>
    </message>
    <message>
        <source>File: DAMAGED. The integrity check found:</source>
        <translation>Fichier : ENDOMMAGÉ. Le contrôle d&apos;intégrité a trouvé :</translation>
    </message>
    <message>
        <source>Tables: every table and column the program needs is there.</source>
        <translation>Tables : chaque table et colonne dont le programme a besoin est là.</translation>
    </message>
    <message>
        <source>Tables: NOT AS THE PROGRAM NEEDS THEM:</source>
        <translation>Tables : PAS TELLES QUE LE PROGRAMME EN A BESOIN :</translation>
    </message>
    <message>
        <source>Items: SOME SERIAL NUMBERS ARE HELD BY MORE THAN ONE ITEM; the item browser changes and deletes such items together (nothing was changed):</source>
        <translation>Articles : CERTAINS NUMÉROS D&apos;ORDRE SONT PORTÉS PAR PLUSIEURS ARTICLES ; la liste des articles modifie et supprime ces articles ensemble (rien n&apos;a été modifié) :</translation>
    </message>
    <message>
        <source>The database is fit for the program.</source>
        <translation>La base convient au programme.</translation>
    </message>
    <message>
        <source>The database is NOT fit for the program; restore a backup (tarvello-admin restore FILE).</source>
        <translation>La base NE convient PAS au programme ; restaurez une sauvegarde (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>records</source>
        <translation>enregistrements</translation>
    </message>
    <message>
        <source>The file %1 holds no items; nothing was imported.</source>
        <translation>Le fichier %1 ne contient aucun article ; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Imported %1 item into itemmaster, serial numbers %2 to %3.</source>
        <translation>%1 article importé dans itemmaster, numéros d&apos;ordre %2 à %3.</translation>
    </message>
    <message>
        <source>Imported %1 items into itemmaster, serial numbers %2 to %3.</source>
        <translation>%1 articles importés dans itemmaster, numéros d&apos;ordre %2 à %3.</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Écriture de %1</translation>
    </message>
    <message>
        <source>Exported the table %1 into %2.</source>
        <translation>La table %1 a été exportée dans %2.</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2).</source>
        <translation>Les écrans du magasin parlent %1 (%2).</translation>
    </message>
    <message>
        <source>there is no language %1; the program speaks %2.</source>
        <translation>la langue %1 n&apos;existe pas ; le programme parle %2.</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2) from the program&apos;s next start; %3 holds it.</source>
        <translation>Les écrans du magasin parlent %1 (%2) dès le prochain démarrage du programme ; %3 le garde.</translation>
    </message>
    <message>
        <source>Server URI: </source>
        <translation>URI du serveur : </translation>
    </message>
    <message>
        <source>no server URI was given on standard input.</source>
        <translation>aucune URI de serveur n&apos;a été donnée sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>the server URI holds a password, which every user of this machine can read on the command line while the tool runs (ps); nothing was done. Give the URI without the password and put the password in libpq&apos;s password file (~/.pgpass, readable by its owner only), or give the URI on standard input: tarvello-admin %1 &lt; FILE (a file only you may read).</source>
        <translation>l&apos;URI du serveur contient un mot de passe, que chaque utilisateur de cette machine peut lire sur la ligne de commande tant que l&apos;outil tourne (ps) ; rien n&apos;a été fait. Donnez l&apos;URI sans mot de passe et mettez le mot de passe dans le fichier de mots de passe de libpq (~/.pgpass, lisible par son seul propriétaire), ou donnez l&apos;URI sur l&apos;entrée standard : tarvello-admin %1 &lt; FILE (un fichier que vous seul pouvez lire).</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin --help&apos; for the commands.</source>
        <translation>Lancez &apos;tarvello-admin --help&apos; pour les commandes.</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>aucun argument</translation>
    </message>
    <message>
        <source>one argument</source>
        <translation>un argument</translation>
    </message>
    <message>
        <source>%1 arguments</source>
        <translation>%1 arguments</translation>
    </message>
    <message>
        <source>at most %1 argument</source>
        <translation>au plus %1 argument</translation>
    </message>
    <message>
        <source>no command was given.</source>
        <translation>aucune commande n&apos;a été donnée.</translation>
    </message>
    <message>
        <source>unknown command %1.</source>
        <translation>commande inconnue %1.</translation>
    </message>
    <message>
        <source>--keep needs a whole number of at least 1.</source>
        <translation>--keep demande un nombre entier d&apos;au moins 1.</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <translation>%1 prend %2.</translation>
    </message>
    <message>
        <source>%1 needs %2 URI.</source>
        <translation>%1 demande %2 URI.</translation>
    </message>
    <message>
        <source>init was given two folders.</source>
        <translation>init a reçu deux dossiers.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1 : %2 sur %3 %4 (%5 %)</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Mot de passe : </translation>
    </message>
    <message>
        <source>no password was given.</source>
        <translation>aucun mot de passe n&apos;a été donné.</translation>
    </message>
    <message>
        <source>Password again: </source>
        <translation>Mot de passe à nouveau : </translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>les deux mots de passe diffèrent ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the Turkish rule (Turkish and Azerbaijani: I with ı, İ with i)</source>
        <translation>la règle turque (turc et azerbaïdjanais : I avec ı, İ avec i)</translation>
    </message>
    <message>
        <source>the general rule (I with i; İ and ı apart)</source>
        <translation>la règle générale (I avec i ; İ et ı distincts)</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1.</source>
        <translation>La boutique compare ses textes sans tenir compte de la casse selon %1.</translation>
    </message>
    <message>
        <source>the rule is general, turkish or azerbaijani, not %1.
Run &apos;tarvello-admin case-rule --help&apos; for its usage.</source>
        <translation>la règle est general, turkish ou azerbaijani, pas %1.
Lancez &apos;tarvello-admin case-rule --help&apos; pour son usage.</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1 from now on, on every till.</source>
        <translation>La boutique compare désormais ses textes sans tenir compte de la casse selon %1, sur chaque caisse.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>la ligne de commande est illisible</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>des nombres</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>des dates</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>No file can be made in the folder %1 (%2).</source>
        <translation>Aucun fichier ne peut être créé dans le dossier %1 (%2).</translation>
    </message>
    <message>
        <source>The work file %1 could not be locked.</source>
        <translation>Le fichier de travail %1 n&apos;a pas pu être verrouillé.</translation>
    </message>
    <message>
        <source>The copy of %1 into %2 failed (%3).</source>
        <translation>La copie de %1 vers %2 a échoué (%3).</translation>
    </message>
    <message>
        <source>The copy %1 failed its check (%2).</source>
        <translation>La copie %1 a échoué à sa vérification (%2).</translation>
    </message>
    <message>
        <source>The file %1 could not be named %2 (%3).</source>
        <translation>Le fichier %1 n&apos;a pas pu être renommé en %2 (%3).</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program and try again. Nothing was restored.</source>
        <translation>La base %1 est utilisée par le programme ; fermez le programme et réessayez. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source> Nothing was restored.</source>
        <translation> Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read, and its journal %1-wal holds changes. Move both away and try again. Nothing was restored.</source>
        <translation>La base %1 ne peut pas être lue, et son journal %1-wal contient des modifications. Déplacez-les tous deux et réessayez. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The journal of the database %1 could not be ended. Nothing was restored.</source>
        <translation>Le journal de la base %1 n&apos;a pas pu être clos. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2).</source>
        <translation>%1 n&apos;a pas pu être copié (%2).</translation>
    </message>
    <message>
        <source>The old database %1 could not be kept as %2%3. Nothing was restored.</source>
        <translation>L&apos;ancienne base %1 n&apos;a pas pu être conservée sous %2%3. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 is a folder; name the backup file, such as %2.</source>
        <translation>%1 est un dossier ; nommez le fichier de sauvegarde, par exemple %2.</translation>
    </message>
    <message>
        <source>The file %1 already exists and was left as it is; give --force to replace it.</source>
        <translation>Le fichier %1 existe déjà et a été laissé tel quel ; donnez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>The backup could not be named %1.</source>
        <translation>La sauvegarde n&apos;a pas pu être nommée %1.</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>La sauvegarde</translation>
    </message>
    <message>
        <source>nothing was restored.</source>
        <translation>rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>Le fichier de base</translation>
    </message>
    <message>
        <source>nothing was restored. Move it out of the folder and restore again.</source>
        <translation>rien n&apos;a été restauré. Sortez-le du dossier et restaurez à nouveau.</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>La sauvegarde %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 is the database itself.</source>
        <translation>%1 est la base elle-même.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is no database (%2). Nothing was restored.</source>
        <translation>Le fichier %1 est endommagé ou n&apos;est pas une base (%2). Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The file %1 is not a database of this program: %2 Nothing was restored.</source>
        <translation>Le fichier %1 n&apos;est pas une base de ce programme : %2 Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The journal %1-wal lies in the folder without its database; move it away and try again. Nothing was restored.</source>
        <translation>Le journal %1-wal est dans le dossier sans sa base ; déplacez-le et réessayez. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The table %1 is not one of the program&apos;s.</source>
        <translation>La table %1 n&apos;est pas une table du programme.</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes, and it keeps its values unique: a save that repeats one would be refused.</source>
        <translation>L&apos;index %1 sur la table %2 n&apos;est pas de ceux que crée l&apos;outil d&apos;installation, et il garde ses valeurs uniques : un enregistrement qui en répète une serait refusé.</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes; it only speeds up reading, is harmless and was left as it is.</source>
        <translation>L&apos;index %1 sur la table %2 n&apos;est pas de ceux que crée l&apos;outil d&apos;installation ; il ne fait qu&apos;accélérer la lecture, est sans danger et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The table %1 has a UNIQUE or PRIMARY KEY column of its own.</source>
        <translation>La table %1 a sa propre colonne UNIQUE ou PRIMARY KEY.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>La table %1 manque.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>La table %1 n&apos;a pas de colonne %2.</translation>
    </message>
    <message>
        <source>The column %1.%2 is made for %3; the program keeps %4 in it.</source>
        <translation>La colonne %1.%2 est faite pour %3 ; le programme y garde %4.</translation>
    </message>
    <message>
        <source>The table %1 has a column %2 that is not the program&apos;s.</source>
        <translation>La table %1 a une colonne %2 qui n&apos;est pas du programme.</translation>
    </message>
    <message>
        <source>The file holds %1.</source>
        <translation>Le fichier contient %1.</translation>
    </message>
    <message>
        <source>The check gave no answer.</source>
        <translation>La vérification n&apos;a donné aucune réponse.</translation>
    </message>
    <message>
        <source> The file was not found damaged.</source>
        <translation> Aucun dommage n&apos;a été trouvé dans le fichier.</translation>
    </message>
    <message>
        <source>This user may not read the file %1. Run check as the shop&apos;s user (who owns the file) or as root. The file was not found damaged.</source>
        <translation>Cet utilisateur n&apos;a pas le droit de lire le fichier %1. Lancez check en tant qu&apos;utilisateur du magasin (propriétaire du fichier) ou en tant que root. Aucun dommage n&apos;a été trouvé dans le fichier.</translation>
    </message>
    <message>
        <source>This user may not write in the folder %1, and SQLite must make the small file %2-shm there to read the database. Run check as the shop&apos;s user (who owns the folder) or as root. The file was not found damaged.</source>
        <translation>Cet utilisateur n&apos;a pas le droit d&apos;écrire dans le dossier %1, et SQLite doit y créer le petit fichier %2-shm pour lire la base. Lancez check en tant qu&apos;utilisateur du magasin (propriétaire du dossier) ou en tant que root. Aucun dommage n&apos;a été trouvé dans le fichier.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, and reading the database needs a little room beside it (%2-shm). Free some room on that disk and run check again. The file was not found damaged.</source>
        <translation>Le disque qui contient %1 est plein, et la lecture de la base demande un peu de place à côté d&apos;elle (%2-shm). Libérez de la place sur ce disque et relancez check. Aucun dommage n&apos;a été trouvé dans le fichier.</translation>
    </message>
    <message>
        <source>The file %1 was not found.</source>
        <translation>Le fichier %1 est introuvable.</translation>
    </message>
    <message>
        <source>it was not checked, and nothing was read or changed.</source>
        <translation>il n&apos;a pas été vérifié, et rien n&apos;a été lu ni modifié.</translation>
    </message>
    <message>
        <source>The shop on %1 is in use by %2 other program(s); close the program on every till and try again. Nothing was restored.</source>
        <translation>Le magasin sur %1 est utilisé par %2 autre(s) programme(s) ; fermez le programme sur chaque caisse et réessayez. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>On %1 there is already the table %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>Sur %1 il y a déjà la table %2 ; elle a été laissée telle quelle. Utilisez &apos;tarvello-admin connect URI&apos; pour utiliser le magasin qu&apos;il contient.</translation>
    </message>
    <message>
        <source>On %1 there is already the tables %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>Sur %1 il y a déjà les tables %2 ; elles ont été laissées telles quelles. Utilisez &apos;tarvello-admin connect URI&apos; pour utiliser le magasin qu&apos;il contient.</translation>
    </message>
    <message>
        <source>The server URI cannot be read (%1).</source>
        <translation>L&apos;URI du serveur est illisible (%1).</translation>
    </message>
    <message>
        <source>The table %1 has no column %2, the key by which the program changes its rows: every save of it would fail.</source>
        <translation>La table %1 n&apos;a pas de colonne %2, la clé par laquelle le programme modifie ses lignes : chaque enregistrement y échouerait.</translation>
    </message>
    <message>
        <source>The table Bill is %1, not the view of each till&apos;s own lines (%2) that the set-up tool makes: the tills would print and empty each other&apos;s bills.</source>
        <translation>La table Bill est %1, et non la vue des lignes propres à chaque caisse (%2) que crée l&apos;outil d&apos;installation : les caisses imprimeraient et videraient les factures les unes des autres.</translation>
    </message>
    <message>
        <source>a table of its own</source>
        <translation>une table à part</translation>
    </message>
    <message>
        <source>a view of another making</source>
        <translation>une vue faite par un autre</translation>
    </message>
    <message>
        <source>The table %1 has a trigger %2, which runs statements of its own.</source>
        <translation>La table %1 a un déclencheur %2, qui exécute ses propres instructions.</translation>
    </message>
    <message>
        <source>The table %1 has a rule %2, which changes what statements on it do.</source>
        <translation>La table %1 a une règle %2, qui change ce que font les instructions sur elle.</translation>
    </message>
    <message>
        <source>The folder %1 already holds %2; it was left as it is.</source>
        <translation>Le dossier %1 contient déjà %2 ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The folder %1 holds the shop&apos;s database file %2; move it to the server with &apos;tarvello-admin migrate --to-server URI&apos; instead.</source>
        <translation>Le dossier %1 contient le fichier de base %2 du magasin ; transférez-le plutôt vers le serveur avec &apos;tarvello-admin migrate --to-server URI&apos;.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Le dossier %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 does not reach the shop through it: %3</source>
        <translation>%1 a été écrit, mais le programme dans %2 n&apos;atteint pas le magasin par lui : %3</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 works on %3, not on the shop on %4.</source>
        <translation>%1 a été écrit, mais le programme dans %2 travaille sur %3, et non sur le magasin sur %4.</translation>
    </message>
    <message>
        <source>The password could not be taken out of the server URI; nothing was written. Put it in libpq&apos;s password file.</source>
        <translation>Le mot de passe n&apos;a pas pu être retiré de l&apos;URI du serveur ; rien n&apos;a été écrit. Mettez-le dans le fichier de mots de passe de libpq.</translation>
    </message>
    <message>
        <source>%1 could not be named %2 (%3).</source>
        <translation>%1 n&apos;a pas pu être renommé en %2 (%3).</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended; end it first with &apos;tarvello-admin migrate --to-server&apos; and that server. Nothing was copied.</source>
        <translation>Le transfert du magasin vers %1 a été interrompu avant sa fin ; terminez-le d&apos;abord avec &apos;tarvello-admin migrate --to-server&apos; et ce serveur. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>holds the control character U+0000, which the server cannot keep</source>
        <translation>contient le caractère de contrôle U+0000, que le serveur ne peut pas garder</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no date (the server takes YYYY-MM-DD)</source>
        <translation>contient &quot;%1&quot;, qui n&apos;est pas une date (le serveur prend YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no number</source>
        <translation>contient &quot;%1&quot;, qui n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>The table %1 %2 Nothing was copied, and the database file is as it was: correct that row in the file (or restore a backup), then migrate again.</source>
        <translation>Table %1 : %2 Rien n&apos;a été copié, et le fichier de base est tel qu&apos;il était : corrigez cette ligne dans le fichier (ou restaurez une sauvegarde), puis relancez migrate.</translation>
    </message>
    <message>
        <source>%1 holds no shop: the table %2 is missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>%1 ne contient aucun magasin : la table %2 manque. Créez-en un avec &apos;tarvello-admin init --server URI&apos;.</translation>
    </message>
    <message>
        <source>%1 holds no shop: the tables %2 are missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>%1 ne contient aucun magasin : les tables %2 manquent. Créez-en un avec &apos;tarvello-admin init --server URI&apos;.</translation>
    </message>
    <message>
        <source>%1 holds a shop the program cannot work on: %2 Nothing was written. Make the shop anew on an empty database with &apos;tarvello-admin init --server URI&apos; and restore a backup into it.</source>
        <translation>%1 contient un magasin sur lequel le programme ne peut pas travailler : %2 Rien n&apos;a été écrit. Recréez le magasin sur une base vide avec &apos;tarvello-admin init --server URI&apos; et restaurez-y une sauvegarde.</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was copied.</source>
        <translation>La base %1 est utilisée par le programme ; fermez le programme (chaque écran qui travaille sur ce fichier) et réessayez. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>could not be copied in its rows %1 to %2 (in the order they were saved): %3</source>
        <translation>Ses lignes %1 à %2 (dans l&apos;ordre de leur enregistrement) n&apos;ont pas pu être copiées : %3</translation>
    </message>
    <message>
        <source>in its row %1 (in the order the rows were saved), column %2, %3</source>
        <translation>Sa ligne %1 (dans l&apos;ordre d&apos;enregistrement des lignes), colonne %2, %3</translation>
    </message>
    <message>
        <source> Run &apos;tarvello-admin migrate --to-server&apos; with that server again: it ends the move when the server stored it, or makes it anew.</source>
        <translation> Relancez &apos;tarvello-admin migrate --to-server&apos; avec ce serveur : il termine le transfert si le serveur l&apos;a enregistré, ou le refait.</translation>
    </message>
    <message>
        <source>%1 is already there; it was left as it is.</source>
        <translation>%1 est déjà là ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The file %1 could not be made (%2).</source>
        <translation>Le fichier %1 n&apos;a pas pu être créé (%2).</translation>
    </message>
    <message>
        <source>The password is empty; a user needs a password to log in. Nothing was changed.</source>
        <translation>Le mot de passe est vide ; un utilisateur a besoin d&apos;un mot de passe pour se connecter. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was changed.</source>
        <translation>La base %1 est utilisée par le programme ; fermez le programme (chaque écran qui travaille sur ce fichier) et réessayez. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Le fichier</translation>
    </message>
    <message>
        <source>it was not opened.</source>
        <translation>il n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>The file %1 could not be written to its disk.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit sur son disque.</translation>
    </message>
    <message>
        <source>The folder %1 could not be written to its disk.</source>
        <translation>Le dossier %1 n&apos;a pas pu être écrit sur son disque.</translation>
    </message>
    <message>
        <source>The backup %1 is new; the old backup %2 could not be removed.</source>
        <translation>La sauvegarde %1 est nouvelle ; l&apos;ancienne sauvegarde %2 n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The program has no table &quot;%1&quot;; its tables are %2.</source>
        <translation>Le programme n&apos;a pas de table &quot;%1&quot; ; ses tables sont %2.</translation>
    </message>
    <message>
        <source>%1 is a folder; name the CSV file.</source>
        <translation>%1 est un dossier ; nommez le fichier CSV.</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>le nom de l&apos;article</translation>
    </message>
    <message>
        <source>the group</source>
        <translation>le groupe</translation>
    </message>
    <message>
        <source>the code</source>
        <translation>le code</translation>
    </message>
    <message>
        <source>the size</source>
        <translation>la taille</translation>
    </message>
    <message>
        <source>the white standard</source>
        <translation>le standard blanc</translation>
    </message>
    <message>
        <source>the red standard</source>
        <translation>le standard rouge</translation>
    </message>
    <message>
        <source>the S.P. standard</source>
        <translation>le standard S.P.</translation>
    </message>
    <message>
        <source>the delux standard</source>
        <translation>le standard delux</translation>
    </message>
    <message>
        <source>the quantity</source>
        <translation>la quantité</translation>
    </message>
    <message>
        <source>%1, line 1: %2 Nothing was imported.</source>
        <translation>%1, ligne 1 : %2 Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>the heading names serial_no, but the serial numbers are given by the tool; remove that column.</source>
        <translation>l&apos;en-tête nomme serial_no, mais les numéros d&apos;ordre sont donnés par l&apos;outil ; retirez cette colonne.</translation>
    </message>
    <message>
        <source>the heading names %1, which is no column of itemmaster; its columns are %2.</source>
        <translation>l&apos;en-tête nomme %1, qui n&apos;est pas une colonne d&apos;itemmaster ; ses colonnes sont %2.</translation>
    </message>
    <message>
        <source>an empty column</source>
        <translation>une colonne vide</translation>
    </message>
    <message>
        <source>the heading names %1 twice.</source>
        <translation>l&apos;en-tête nomme %1 deux fois.</translation>
    </message>
    <message>
        <source>the heading names no column %1.</source>
        <translation>l&apos;en-tête ne nomme pas de colonne %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>Le fichier %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1, %2 Nothing was imported.</source>
        <translation>%1, %2 Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The file %1 is empty; its first line must name the columns.</source>
        <translation>Le fichier %1 est vide ; sa première ligne doit nommer les colonnes.</translation>
    </message>
    <message>
        <source>it has more fields than the heading names</source>
        <translation>elle a plus de champs que l&apos;en-tête n&apos;en nomme</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>ligne %1 : %2.</translation>
    </message>
    <message>
        <source>and %1 more lines.</source>
        <translation>et %1 lignes de plus.</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
  %2</source>
        <translation>Rien n&apos;a été importé de %1 :
  %2</translation>
    </message>
    <message>
        <source>%1 holds the control character U+%2 at character %3</source>
        <translation>%1 contient le caractère de contrôle U+%2 au caractère %3</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; the item entry screen takes at most %3</source>
        <translation>%1 fait %2 caractères ; l&apos;écran de saisie des articles en prend au plus %3</translation>
    </message>
    <message>
        <source>%1 %2 is below zero</source>
        <translation>%1 %2 est inférieur à zéro</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a language</source>
        <translation>une langue</translation>
    </message>
    <message>
        <source>a server URI</source>
        <translation>un URI de serveur</translation>
    </message>
    <message>
        <source>The shop lives in %1; only a till of a shop on a server keeps saves of its own.</source>
        <translation>Le magasin se trouve dans %1 ; seule une caisse d&apos;un magasin sur un serveur garde ses propres enregistrements.</translation>
    </message>
    <message>
        <source>Nothing waits on this till (%1) to be sent.</source>
        <translation>Rien n&apos;attend d&apos;être envoyé sur cette caisse (%1).</translation>
    </message>
    <message>
        <source>No till has sent saves it kept to %1.</source>
        <translation>Aucune caisse n&apos;a envoyé à %1 d&apos;enregistrements gardés.</translation>
    </message>
    <message>
        <source>Sent to %1 from the tills&apos; own files:</source>
        <translation>Envoyé à %1 depuis les fichiers propres des caisses :</translation>
    </message>
    <message>
        <source>Sold while the server was away beyond the stock it had (the goods have left the shop: count the shelf and correct the stock in the item browser):</source>
        <translation>Vendu au-delà du stock d&apos;alors pendant l&apos;absence du serveur (la marchandise a quitté le magasin : comptez le rayon et corrigez le stock dans la liste des articles) :</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 save, in the order they were made:</source>
        <translation>En attente d&apos;envoi sur cette caisse (%1) : %2 enregistrement, dans l&apos;ordre où il a été fait :</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 saves, in the order they were made:</source>
        <translation>En attente d&apos;envoi sur cette caisse (%1) : %2 enregistrements, dans l&apos;ordre où ils ont été faits :</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message>
        <source>The first of them could not be sent when last tried: %1</source>
        <translation>Le premier n&apos;a pas pu être envoyé lors du dernier essai : %1</translation>
    </message>
    <message>
        <source>%1 sold %2 (kept %3, sent %4): stock %5 to %6%7</source>
        <translation>%1 a vendu %2 (gardé %3, envoyé %4) : stock de %5 à %6%7</translation>
    </message>
    <message>
        <source>, BEYOND THE STOCK</source>
        <translation>, AU-DELÀ DU STOCK</translation>
    </message>
    <message>
        <source>and %1 more sales.</source>
        <translation>et %1 ventes de plus.</translation>
    </message>
    <message>
        <source>%1: %2 save, the last on %3</source>
        <translation>%1 : %2 enregistrement, le dernier le %3</translation>
    </message>
    <message>
        <source>%1: %2 saves, the last on %3</source>
        <translation>%1 : %2 enregistrements, le dernier le %3</translation>
    </message>
    <message>
        <source>bill line</source>
        <translation>ligne de facture</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>vente</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>achat</translation>
    </message>
    <message>
        <source>expense</source>
        <translation>dépense</translation>
    </message>
    <message>
        <source>new bill</source>
        <translation>nouvelle facture</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <source> of %1: %2</source>
        <translation> de %1 : %2</translation>
    </message>
    <message>
        <source> of %1 x %2 (%3), %4</source>
        <translation> de %1 x %2 (%3), %4</translation>
    </message>
</context>
</TS>
