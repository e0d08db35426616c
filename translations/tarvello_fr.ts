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
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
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
</context>
</TS>
