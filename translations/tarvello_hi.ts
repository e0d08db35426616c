<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>BIll</name>
    <message>
        <source>The bill cannot be shown.
%1</source>
        <translation>बिल नहीं दिखाया जा सकता।
%1</translation>
    </message>
    <message>
        <source>Customer Bill</source>
        <translation>ग्राहक बिल</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>समूह</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>आइटम</translation>
    </message>
    <message>
        <source>Item Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>कुल योग</translation>
    </message>
</context>
<context>
    <name>Billentry</name>
    <message>
        <source>BILL MASTER</source>
        <translation>बिल</translation>
    </message>
    <message>
        <source>Print Bill</source>
        <translation>बिल छापें</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>NO CURRENT RECORD</source>
        <translation>कोई वर्तमान रिकॉर्ड नहीं</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>वापस जाने के लिए Backspace दबाएँ</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>सभी देखें</translation>
    </message>
    <message>
        <source>The grand total is not a number</source>
        <translation>कुल योग संख्या नहीं है</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>सीमा से अधिक</translation>
    </message>
</context>
<context>
    <name>DailyExpense</name>
    <message>
        <source>Please Enter the DATE</source>
        <translation>कृपया तारीख लिखें</translation>
    </message>
    <message>
        <source>Please Enter the AMOUNT IN RS</source>
        <translation>कृपया राशि रुपये में लिखें</translation>
    </message>
    <message>
        <source>Please Enter the EXPENSE DETIAL</source>
        <translation>कृपया खर्च का विवरण लिखें</translation>
    </message>
    <message>
        <source>The Expense Detail has submitted. Press Escape to exit.</source>
        <translation>खर्च का विवरण सहेज लिया गया। बाहर जाने के लिए Escape दबाएँ।</translation>
    </message>
    <message>
        <source>DAILY EXPENSE</source>
        <translation>दैनिक खर्च</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The connection closed before the save was complete; nothing was stored.</source>
        <translation>सहेजना पूरा होने से पहले कनेक्शन बंद हो गया; कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>A part of the save failed; nothing was stored.</source>
        <translation>सहेजने का एक भाग विफल रहा; कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>A read of one moment cannot begin in a save.</source>
        <translation>सहेजने के दौरान एक क्षण का पठन शुरू नहीं हो सकता।</translation>
    </message>
    <message>
        <source>The number %1 is too large.</source>
        <translation>संख्या %1 बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>The disk is full: the file %1 could not be written.</source>
        <translation>डिस्क भरी है: फ़ाइल %1 लिखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>फ़ाइल %1 लिखी नहीं जा सकी (%2)।</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>फ़ाइल %1 लिखी नहीं जा सकती (%2)।</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>पंक्ति %1: %2।</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>पंक्ति %1: उद्धरण चिह्नों वाला एक फ़ील्ड कभी बंद नहीं होता।</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>कोई वर्तमान रिकॉर्ड नहीं</translation>
    </message>
    <message>
        <source>The result set is not open.</source>
        <translation>परिणाम सेट खुला नहीं है।</translation>
    </message>
    <message>
        <source>The connection to the database is closed.</source>
        <translation>डेटाबेस का कनेक्शन बंद है।</translation>
    </message>
    <message>
        <source>Rows of the database change only inside a save; nothing was written.</source>
        <translation>डेटाबेस की पंक्तियाँ केवल सहेजते समय बदलती हैं; कुछ भी नहीं लिखा गया।</translation>
    </message>
    <message>
        <source>The rows of this result cannot be changed.</source>
        <translation>इस परिणाम की पंक्तियाँ बदली नहीं जा सकतीं।</translation>
    </message>
    <message>
        <source>There is no column %1 in this result.</source>
        <translation>इस परिणाम में स्तंभ %1 नहीं है।</translation>
    </message>
    <message>
        <source>The statement takes %1 values but was given %2.</source>
        <translation>कथन %1 मान लेता है, पर उसे %2 दिए गए।</translation>
    </message>
    <message>
        <source>Only one statement can be run at a time.</source>
        <translation>एक समय में केवल एक कथन चल सकता है।</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be stored in the %2 column %3.</source>
        <translation>पाठ &quot;%1&quot; को %2 स्तंभ %3 में नहीं रखा जा सकता।</translation>
    </message>
    <message>
        <source>The server gave the number &quot;%1&quot; in the column %2, which the program cannot read.</source>
        <translation>सर्वर ने स्तंभ %2 में संख्या &quot;%1&quot; दी, जिसे प्रोग्राम पढ़ नहीं सकता।</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached (%1): %2 Nothing was read or saved.</source>
        <translation>दुकान के सर्वर तक पहुँचा नहीं जा सकता (%1): %2 कुछ भी पढ़ा या सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The connection to %1 was lost during this save; nothing of it was stored.</source>
        <translation>इस सहेजने के दौरान %1 से कनेक्शन टूट गया; इसका कुछ भी नहीं सहेजा गया।</translation>
    </message>
    <message>
        <source>The connection to %1 was lost while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>सहेजते समय %1 से कनेक्शन टूट गया: यह पूरा सहेजा गया या बिल्कुल नहीं। दोबारा सहेजने से पहले सूची देखें।</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing of this save was stored. Save again when the server is back.</source>
        <translation>%1 से कनेक्शन टूट गया; इस सहेजने का कुछ भी नहीं सहेजा गया। सर्वर लौटने पर फिर सहेजें।</translation>
    </message>
    <message>
        <source>The database is in use by another program; try again when it is free.</source>
        <translation>डेटाबेस किसी दूसरे प्रोग्राम के उपयोग में है; खाली होने पर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The database has no table (%1).</source>
        <translation>डेटाबेस में एक तालिका नहीं है (%1)।</translation>
    </message>
    <message>
        <source>The database has no column (%1).</source>
        <translation>डेटाबेस में एक स्तंभ नहीं है (%1)।</translation>
    </message>
    <message>
        <source>A value does not fit its column (%1).</source>
        <translation>एक मान अपने स्तंभ में नहीं बैठता (%1)।</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full (%1). Nothing was saved.</source>
        <translation>सर्वर की डिस्क भरी है (%1)। कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2). Nothing was saved.</source>
        <translation>%1 लिखी नहीं जा सकती (%2)। कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open.</source>
        <translation>फ़ाइल %1 ऐसा डेटाबेस नहीं है जिसे यह प्रोग्राम खोल सके।</translation>
    </message>
    <message>
        <source>The database file %1 was not found.</source>
        <translation>डेटाबेस फ़ाइल %1 नहीं मिली।</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read.</source>
        <translation>डेटाबेस फ़ाइल %1 पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>The journal %1-wal beside the database %1 does not belong to it: %2. Nothing was changed. Move %1-wal out of the folder (keep it) and start again; if the database then lacks recent work, restore a backup.</source>
        <translation>डेटाबेस %1 के पास की जर्नल %1-wal उसकी नहीं है: %2। कुछ भी नहीं बदला। %1-wal को फ़ोल्डर से बाहर ले जाएँ (उसे रखें) और फिर शुरू करें; यदि तब डेटाबेस में हाल का काम न हो, तो बैकअप पुनर्स्थापित करें।</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: the file or its folder is read-only. Nothing was saved.</source>
        <translation>डेटाबेस फ़ाइल %1 लिखी नहीं जा सकती: फ़ाइल या उसका फ़ोल्डर केवल-पठन है। कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The disk is full: the database file %1 could not be written. Nothing was saved.</source>
        <translation>डिस्क भरी है: डेटाबेस फ़ाइल %1 लिखी नहीं जा सकी। कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open, or it is damaged.</source>
        <translation>फ़ाइल %1 ऐसा डेटाबेस नहीं है जिसे यह प्रोग्राम खोल सके, या वह क्षतिग्रस्त है।</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened for writing: its folder is read-only.</source>
        <translation>डेटाबेस फ़ाइल %1 लिखने के लिए खोली नहीं जा सकती: उसका फ़ोल्डर केवल-पठन है।</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened.</source>
        <translation>डेटाबेस फ़ाइल %1 खोली नहीं जा सकती।</translation>
    </message>
    <message>
        <source>The database file %1 could not be read or written (%2).</source>
        <translation>डेटाबेस फ़ाइल %1 पढ़ी या लिखी नहीं जा सकी (%2)।</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>डेटाबेस में तालिका %1 नहीं है।</translation>
    </message>
    <message>
        <source>The database has no column %1.</source>
        <translation>डेटाबेस में स्तंभ %1 नहीं है।</translation>
    </message>
    <message>
        <source>The engine&apos;s safe settings could not be made.</source>
        <translation>डेटाबेस की सुरक्षित सेटिंग्स नहीं बन सकीं।</translation>
    </message>
    <message>
        <source>The statement is empty.</source>
        <translation>कथन खाली है।</translation>
    </message>
    <message>
        <source>A row reader only reads.</source>
        <translation>पंक्ति पाठक केवल पढ़ता है।</translation>
    </message>
    <message>
        <source>The table %1 has columns named rowid, _rowid_ and oid; its rows cannot be told apart. Restore a backup (tarvello-admin restore FILE).</source>
        <translation>तालिका %1 में rowid, _rowid_ और oid नाम के स्तंभ हैं; उसकी पंक्तियों में भेद नहीं किया जा सकता। बैकअप पुनर्स्थापित करें (tarvello-admin restore FILE)।</translation>
    </message>
    <message>
        <source>The database file %1 is read-only; nothing can be saved.</source>
        <translation>डेटाबेस फ़ाइल %1 केवल-पठन है; कुछ भी सहेजा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>त्रुटि %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds more than one database file: %2. Only one of them is the shop&apos;s database; move the others out of the folder (keep them until you are sure), then try again. Nothing was opened or changed.</source>
        <translation>फ़ोल्डर %1 में एक से अधिक डेटाबेस फ़ाइलें हैं: %2। इनमें से केवल एक दुकान का डेटाबेस है; बाकी को फ़ोल्डर से बाहर ले जाएँ (निश्चित होने तक रखें), फिर कोशिश करें। कुछ भी खोला या बदला नहीं गया।</translation>
    </message>
    <message>
        <source>The connection text names no database file.</source>
        <translation>कनेक्शन पाठ में कोई डेटाबेस फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file; %4</source>
        <translation>%1 %2 %3 है, फ़ाइल नहीं; %4</translation>
    </message>
    <message>
        <source>The folder %1 cannot be looked at (%2).</source>
        <translation>फ़ोल्डर %1 देखा नहीं जा सकता (%2)।</translation>
    </message>
    <message>
        <source>A file in %1 could not be given to its owner (%2).</source>
        <translation>%1 की एक फ़ाइल उसके मालिक को नहीं दी जा सकी (%2)।</translation>
    </message>
    <message>
        <source>A file in %1 could not be protected (%2).</source>
        <translation>%1 की एक फ़ाइल सुरक्षित नहीं की जा सकी (%2)।</translation>
    </message>
    <message>
        <source>%1 is the shop&apos;s database %2 or one of its journal files%3; nothing was written. Name another file.</source>
        <translation>%1 दुकान का डेटाबेस %2 या उसकी कोई जर्नल फ़ाइल है%3; कुछ भी नहीं लिखा गया। कोई दूसरी फ़ाइल बताएँ।</translation>
    </message>
    <message>
        <source> (through a link to %1)</source>
        <translation> (%1 के लिंक द्वारा)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not in the group %2 (or you joined it and have not logged in again since), and only its members may open it. %3</source>
        <translation>%1 खोली नहीं जा सकती: आप समूह %2 में नहीं हैं (या उसमें जुड़कर तब से दोबारा लॉगिन नहीं किया), और केवल उसके सदस्य इसे खोल सकते हैं। %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: this user (%2) may not %3 %4, which belongs to %5 and the group %6. Run this as its owner or as root.</source>
        <translation>%1 खोली नहीं जा सकती: यह उपयोगकर्ता (%2) %4 को %3 नहीं सकता, जो %5 और समूह %6 का है। इसे उसके मालिक या root के रूप में चलाएँ।</translation>
    </message>
    <message>
        <source>The program&apos;s translation into %1 is missing.</source>
        <translation>प्रोग्राम का %1 अनुवाद नहीं मिला।</translation>
    </message>
    <message>
        <source>The password library cannot start.</source>
        <translation>पासवर्ड लाइब्रेरी शुरू नहीं हो सकती।</translation>
    </message>
    <message>
        <source>Not enough memory to protect the password.</source>
        <translation>पासवर्ड की सुरक्षा के लिए पर्याप्त मेमोरी नहीं है।</translation>
    </message>
    <message>
        <source>The settings file %1 %2.</source>
        <translation>सेटिंग फ़ाइल %1 %2।</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 लिखी नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended (%2 is left from it); nothing was opened, so that no till saves where the shop no longer is. Run &apos;tarvello-admin migrate --to-server URI&apos; again on this till with the same server: it ends the move, or makes it anew.</source>
        <translation>%1 पर दुकान का स्थानांतरण पूरा होने से पहले रुक गया (उसका %2 बचा है); कुछ भी नहीं खोला गया, ताकि कोई काउंटर वहाँ न सहेजे जहाँ अब दुकान नहीं है। इस काउंटर पर उसी सर्वर के साथ &apos;tarvello-admin migrate --to-server URI&apos; फिर चलाएँ: यह स्थानांतरण पूरा करता है या नए सिरे से करता है।</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>डेटाबेस फ़ाइल</translation>
    </message>
    <message>
        <source>nothing was read or changed. Move it out of the folder and put the shop&apos;s database there (tarvello-admin restore FILE).</source>
        <translation>कुछ भी पढ़ा या बदला नहीं गया। इसे फ़ोल्डर से बाहर ले जाएँ और वहाँ दुकान का डेटाबेस रखें (tarvello-admin restore FILE)।</translation>
    </message>
    <message>
        <source>with it the file cannot be read</source>
        <translation>इसके साथ फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>it holds the tables of another database</source>
        <translation>इसमें किसी दूसरे डेटाबेस की तालिकाएँ हैं</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>एक फ़ोल्डर</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>एक नामित पाइप (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>एक सॉकेट</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>एक डिवाइस</translation>
    </message>
    <message>
        <source>This account has joined the group since it logged in: log out and log in again, then try again.</source>
        <translation>यह खाता लॉगिन के बाद समूह में जुड़ा है: लॉग आउट करके फिर लॉगिन करें, फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Ask whoever looks after this machine to add you (sudo adduser %1 %2), then log out and log in again.</source>
        <translation>इस मशीन की देखभाल करने वाले से आपको जोड़ने को कहें (sudo adduser %1 %2), फिर लॉग आउट करके दोबारा लॉगिन करें।</translation>
    </message>
    <message>
        <source>read and write the file</source>
        <translation>पढ़ और लिख</translation>
    </message>
    <message>
        <source>read the file</source>
        <translation>पढ़</translation>
    </message>
    <message>
        <source>write in the folder</source>
        <translation>लिख</translation>
    </message>
    <message>
        <source>enter the folder</source>
        <translation>खोल</translation>
    </message>
    <message>
        <source>can be changed by every user of this machine, who could send the tills to a server of their own; it was not used. Let only its owner change it: chmod 640 %1</source>
        <translation>इस मशीन का हर उपयोगकर्ता बदल सकता है, जो काउंटरों को अपने सर्वर पर भेज सकता है; इसका उपयोग नहीं किया गया। केवल इसके मालिक को बदलने दें: chmod 640 %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>बहुत बड़ी है</translation>
    </message>
    <message>
        <source>holds a line that is not KEY = VALUE</source>
        <translation>में एक पंक्ति है जो KEY = VALUE नहीं है</translation>
    </message>
    <message>
        <source>holds a password and other users of this machine can read it; take the password out (libpq&apos;s password file holds it) or let only its owner read the file</source>
        <translation>में पासवर्ड है और इस मशीन के दूसरे उपयोगकर्ता इसे पढ़ सकते हैं; पासवर्ड हटाएँ (libpq की पासवर्ड फ़ाइल उसे रखती है) या केवल इसके मालिक को फ़ाइल पढ़ने दें</translation>
    </message>
    <message>
        <source>names a server in a form that cannot be read (%1)</source>
        <translation>में सर्वर ऐसे रूप में है जो पढ़ा नहीं जा सकता (%1)</translation>
    </message>
    <message>
        <source>belongs to the user %1, not to %2, who owns its folder%3; it was not used. If it is the shop&apos;s, give it to %2: chown %2 %4; else remove it</source>
        <translation>उपयोगकर्ता %1 की है, %2 की नहीं जिसका इसका फ़ोल्डर है%3; इसका उपयोग नहीं किया गया। यदि यह दुकान की है तो %2 को दें: chown %2 %4; नहीं तो हटा दें</translation>
    </message>
    <message>
        <source>, nor to root</source>
        <translation>, और न root की</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>पाठ UTF-8 में नहीं है</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field</source>
        <translation>किसी फ़ील्ड के बंद उद्धरण चिह्न के बाद पाठ है</translation>
    </message>
    <message>
        <source>Folded by the %1 rule, these serial numbers are held by more than one item: %2. Nothing was changed.</source>
        <translation>%1 नियम से मिलाने पर ये क्रमांक एक से अधिक आइटम के पास हैं: %2। कुछ भी नहीं बदला।</translation>
    </message>
    <message>
        <source>%1 (%2 items)</source>
        <translation>%1 (%2 आइटम)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>और %1 अन्य।</translation>
    </message>
    <message>
        <source>the shop&apos;s server</source>
        <translation>दुकान का सर्वर</translation>
    </message>
    <message>
        <source>the server %1</source>
        <translation>सर्वर %1</translation>
    </message>
    <message>
        <source>the database %1 on the server %2</source>
        <translation>सर्वर %2 पर डेटाबेस %1</translation>
    </message>
    <message>
        <source>a trigger %1 on the table %2, which runs statements of its own</source>
        <translation>तालिका %2 पर एक ट्रिगर %1, जो अपने कथन चलाता है</translation>
    </message>
    <message>
        <source>a view %1</source>
        <translation>एक व्यू %1</translation>
    </message>
    <message>
        <source>a virtual table %1, which runs code of its own</source>
        <translation>एक आभासी तालिका %1, जो अपना कोड चलाती है</translation>
    </message>
    <message>
        <source>a table %1 made WITHOUT ROWID, whose rows have no row key</source>
        <translation>WITHOUT ROWID से बनी तालिका %1, जिसकी पंक्तियों की कोई पंक्ति-कुंजी नहीं है</translation>
    </message>
    <message>
        <source>a column %1.%2, which hides the row key</source>
        <translation>एक स्तंभ %1.%2, जो पंक्ति-कुंजी को छिपाता है</translation>
    </message>
    <message>
        <source>a generated column %1.%2, which no save can write</source>
        <translation>एक उत्पन्न स्तंभ %1.%2, जिसमें कोई सहेजना नहीं लिख सकता</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>इसमें पंक्ति-विराम है</translation>
    </message>
    <message>
        <source>the shop on %1</source>
        <translation>%1 पर दुकान</translation>
    </message>
    <message>
        <source>The value is taken: another row holds it already (%1).</source>
        <translation>यह मान पहले से लिया हुआ है: किसी और पंक्ति में यह पहले से है (%1)।</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>%1 से समय पर कोई उत्तर नहीं आया, और सहेजते समय प्रोग्राम ने कनेक्शन छोड़ दिया: यह पूरा सहेजा गया या बिल्कुल नहीं। दोबारा सहेजने से पहले सूची देखें।</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing of this save was stored. Save again when the server is back.</source>
        <translation>%1 से समय पर कोई उत्तर नहीं आया, और प्रोग्राम ने कनेक्शन छोड़ दिया; इस सहेजने का कुछ भी नहीं सहेजा गया। सर्वर लौटने पर फिर सहेजें।</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing was read or saved. Try again when the server is back.</source>
        <translation>%1 से समय पर कोई उत्तर नहीं आया, और प्रोग्राम ने कनेक्शन छोड़ दिया; कुछ भी पढ़ा या सहेजा नहीं गया। सर्वर लौटने पर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing was read or saved. Try again when the server is back.</source>
        <translation>%1 से कनेक्शन टूट गया; कुछ भी पढ़ा या सहेजा नहीं गया। सर्वर लौटने पर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>%1 stored the save, but its standby server did not confirm it: it may be lost if this server fails now. Look at the list before you save it again.</source>
        <translation>%1 ने सहेज लिया, पर उसके स्टैंडबाय सर्वर ने इसकी पुष्टि नहीं की: यह सर्वर अभी बंद हुआ तो यह खो सकता है। दोबारा सहेजने से पहले सूची देखें।</translation>
    </message>
    <message>
        <source>gives &quot;offline days&quot; as %1, not a whole number of days from 0 to 3650</source>
        <translation>में &quot;offline days&quot; %1 दिया है, 0 से 3650 तक दिनों की पूर्ण संख्या नहीं</translation>
    </message>
</context>
<context>
    <name>EntryScreens</name>
    <message>
        <source>The total of that price and quantity is too large</source>
        <translation>इस कीमत और मात्रा का योग बहुत बड़ा है</translation>
    </message>
    <message>
        <source>The field name cannot be left empty. Please enter the name</source>
        <translation>नाम फ़ील्ड खाली नहीं छोड़ा जा सकता। कृपया नाम लिखें</translation>
    </message>
    <message>
        <source>The field address cannot be left empty. Please enter the address</source>
        <translation>पता फ़ील्ड खाली नहीं छोड़ा जा सकता। कृपया पता लिखें</translation>
    </message>
    <message>
        <source>The field qualification cannot be left empty. Please enter the qualification</source>
        <translation>योग्यता फ़ील्ड खाली नहीं छोड़ा जा सकता। कृपया योग्यता लिखें</translation>
    </message>
    <message>
        <source>The field Courese ID cannot be left empty. Please select the course</source>
        <translation>कोर्स ID फ़ील्ड खाली नहीं छोड़ा जा सकता। कृपया कोर्स चुनें</translation>
    </message>
    <message>
        <source>The field age cannot be left empty. Please enter the age</source>
        <translation>आयु फ़ील्ड खाली नहीं छोड़ा जा सकता। कृपया आयु लिखें</translation>
    </message>
    <message>
        <source>The Course Description not given.</source>
        <translation>कोर्स का विवरण नहीं दिया गया।</translation>
    </message>
    <message>
        <source>Please Enter the Counceller Name</source>
        <translation>कृपया परामर्शदाता का नाम लिखें</translation>
    </message>
    <message>
        <source>Please enter the fees.</source>
        <translation>कृपया फ़ीस लिखें।</translation>
    </message>
    <message>
        <source>Please enter the Quantity atleast 0</source>
        <translation>कृपया मात्रा लिखें, कम से कम 0</translation>
    </message>
    <message>
        <source>The Item Detail has submitted. Press Escape to exit.</source>
        <translation>आइटम का विवरण सहेज लिया गया। बाहर जाने के लिए Escape दबाएँ।</translation>
    </message>
    <message>
        <source>Serial Number %1 was taken meanwhile. Press SAVE to save the item as %2.</source>
        <translation>क्रमांक %1 इस बीच किसी और आइटम को मिल गया। आइटम को %2 पर सहेजने के लिए सहेजें दबाएँ।</translation>
    </message>
    <message>
        <source>THAT ITEM IS NOT AVIALABLE</source>
        <translation>वह आइटम उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>item qty updated</source>
        <translation>आइटम की मात्रा अपडेट हो गई</translation>
    </message>
    <message>
        <source>Sorry Not Enough Stock </source>
        <translation>क्षमा करें, पर्याप्त स्टॉक नहीं है </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Quantity , At least 0 is must </source>
        <translation>कृपया आइटम की मात्रा लिखें, कम से कम 0 ज़रूरी है </translation>
    </message>
    <message>
        <source>The item was changed by another program while the sale was made; nothing was saved. Save again.</source>
        <translation>बिक्री के दौरान किसी दूसरे प्रोग्राम ने आइटम बदल दिया; कुछ भी सहेजा नहीं गया। फिर से सहेजें।</translation>
    </message>
</context>
<context>
    <name>Expensedetails</name>
    <message>
        <source>Expense Master Details</source>
        <translation>खर्च विवरण</translation>
    </message>
    <message>
        <source>Date  is </source>
        <translation>तारीख: </translation>
    </message>
    <message>
        <source> Date</source>
        <translation> तारीख</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>कुल राशि</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>CSV में निर्यात करें...</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV में निर्यात करें</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV फ़ाइलें (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Exporting %1 rows to %2 ...</source>
        <translation>%1 पंक्तियाँ %2 में निर्यात हो रही हैं ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>The list was closed while it was exported; %1 was not written.</source>
        <translation>निर्यात के दौरान सूची बंद हो गई; %1 नहीं लिखी गई।</translation>
    </message>
</context>
<context>
    <name>Itemdetails</name>
    <message>
        <source>Item Master Details</source>
        <translation>आइटम मास्टर विवरण</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>आइटम: </translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>क्रमांक</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>समूह का नाम</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>कोड नं.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>सफ़ेद मानक</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>लाल रंग मानक</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>S.P. रंग मानक</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>डीलक्स रंग मानक</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Update itemmaster: itemname = %1, groupname = %2</source>
        <translation>itemmaster अपडेट: itemname = %1, groupname = %2</translation>
    </message>
    <message>
        <source>; serial_no = %1</source>
        <translation>; serial_no = %1</translation>
    </message>
    <message>
        <source>The record has updated. Press escape to exit</source>
        <translation>रिकॉर्ड अपडेट हो गया। बाहर जाने के लिए Escape दबाएँ</translation>
    </message>
    <message>
        <source>The record has deleted. Press escape to exit</source>
        <translation>रिकॉर्ड हटा दिया गया। बाहर जाने के लिए Escape दबाएँ</translation>
    </message>
    <message>
        <source>Item %1 was changed by another till or screen after it was shown here, so nothing was saved. It now reads: %2. The boxes you did not change show it now; press Update again to save your changes over it.</source>
        <translation>आइटम %1 यहाँ दिखाए जाने के बाद किसी दूसरे काउंटर या स्क्रीन पर बदला गया, इसलिए कुछ भी सहेजा नहीं गया। अब उसमें है: %2। जिन बॉक्सों को आपने नहीं बदला, वे अब यही दिखाते हैं; अपने बदलाव इसके ऊपर सहेजने के लिए फिर से &quot;अपडेट&quot; दबाएँ।</translation>
    </message>
</context>
<context>
    <name>Itementry</name>
    <message>
        <source>ITEM MASTER</source>
        <translation>आइटम मास्टर</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>क्रमांक</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>कोड नं.</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>समूह का नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>सफ़ेद मानक</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>लाल रंग मानक</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>S.P. रंग मानक</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>डीलक्स रंग मानक</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Please Enter the Item Name</source>
        <translation>कृपया आइटम का नाम लिखें</translation>
    </message>
    <message>
        <source>Please Enter the Item Code No</source>
        <translation>कृपया आइटम का कोड नं. लिखें</translation>
    </message>
    <message>
        <source>Please Enter the Item Group</source>
        <translation>कृपया आइटम का समूह लिखें</translation>
    </message>
    <message>
        <source>Please Enter the Item Size for exp. 18&apos;&apos;X12&apos;&apos;</source>
        <translation>कृपया आइटम का आकार लिखें, जैसे 18&apos;&apos;X12&apos;&apos;</translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s White Colour Standred </source>
        <translation>कृपया आइटम का सफ़ेद रंग मानक लिखें </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Red Colour Standred </source>
        <translation>कृपया आइटम का लाल रंग मानक लिखें </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s S.P. Colour Standred </source>
        <translation>कृपया आइटम का S.P. रंग मानक लिखें </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Delux Colour Standred </source>
        <translation>कृपया आइटम का डीलक्स रंग मानक लिखें </translation>
    </message>
</context>
<context>
    <name>LineScreen</name>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>ग्राहक का नाम</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>ग्राहक का पता</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>आइटम समूह</translation>
    </message>
    <message>
        <source>Item &apos;s Name</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>कुल राशि</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Delear&apos;s Name</source>
        <translation>डीलर का नाम</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Add New Item</source>
        <translation>नया आइटम जोड़ें</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD NEW ITEM </source>
        <translation>नया आइटम जोड़ने के लिए यहाँ क्लिक करें </translation>
    </message>
    <message>
        <source>Sale Item</source>
        <translation>आइटम बेचें</translation>
    </message>
    <message>
        <source>CLICK HERE TO SALE NEW ITEM </source>
        <translation>आइटम बेचने के लिए यहाँ क्लिक करें </translation>
    </message>
    <message>
        <source>Purchase Item</source>
        <translation>आइटम खरीदें</translation>
    </message>
    <message>
        <source>CLICK HERE TO PURCHASE NEW ITEM </source>
        <translation>आइटम खरीदने के लिए यहाँ क्लिक करें </translation>
    </message>
    <message>
        <source>Daily Expense</source>
        <translation>दैनिक खर्च</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD EXPENSE DETAILS </source>
        <translation>खर्च का विवरण जोड़ने के लिए यहाँ क्लिक करें </translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>विवरण देखें</translation>
    </message>
    <message>
        <source>CLICK HERE TO VIEW ALL DETAILS</source>
        <translation>सभी विवरण देखने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Make A New Bill</source>
        <translation>नया बिल बनाएँ</translation>
    </message>
    <message>
        <source>CLICK HERE TO MAKE NEW BILL AND SALE ITEM </source>
        <translation>नया बिल बनाने और आइटम बेचने के लिए यहाँ क्लिक करें </translation>
    </message>
    <message>
        <source>Do you want to exit(Y/N)?</source>
        <translation>क्या आप बाहर निकलना चाहते हैं (Y/N)?</translation>
    </message>
</context>
<context>
    <name>Purchaseentry</name>
    <message>
        <source>PURCHASE MASTER</source>
        <translation>खरीद</translation>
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
        <translation>पुनः ऑर्डर विवरण</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>समूह का नाम</translation>
    </message>
    <message>
        <source>Quantity Less Than</source>
        <translation>मात्रा इससे कम</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>वापस जाने के लिए Backspace दबाएँ</translation>
    </message>
</context>
<context>
    <name>Saledetails</name>
    <message>
        <source>Sale Master Details</source>
        <translation>बिक्री विवरण</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>आइटम: </translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation>बिक्री की तारीख</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>समूह का नाम</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>ग्राहक का नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>ग्राहक का पता</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>कुल राशि</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>कुल योग</translation>
    </message>
</context>
<context>
    <name>Saleentry</name>
    <message>
        <source>SALE MASTER</source>
        <translation>बिक्री</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>Tarvello Automation System</source>
        <translation>टारवेलो ऑटोमेशन सिस्टम</translation>
    </message>
    <message>
        <source>Ovra  Education</source>
        <translation>ओवरा  एजुकेशन</translation>
    </message>
    <message>
        <source>An unexpected error ended this step.</source>
        <translation>एक अनपेक्षित त्रुटि ने यह चरण रोक दिया।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>The shop&apos;s server is back: every save kept on this till has been sent to it.</source>
        <translation>दुकान का सर्वर वापस आ गया है: इस टिल पर रखा हर सेव उसे भेज दिया गया है।</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached, so this save is kept on this till; it is sent when the server is back. Saves waiting to be sent: %1.</source>
        <translation>दुकान के सर्वर तक नहीं पहुँचा जा सकता, इसलिए यह सेव इस टिल पर रखा गया है; सर्वर वापस आने पर इसे भेजा जाएगा। भेजे जाने की प्रतीक्षा में सेव: %1।</translation>
    </message>
    <message>
        <source>The first of them could not be sent yet: %1</source>
        <translation>उनमें से पहला अभी भेजा नहीं जा सका: %1</translation>
    </message>
</context>
<context>
    <name>Till</name>
    <message>
        <source>The shop&apos;s server cannot be reached. While it is away, only users who have logged in on this till before can log in.</source>
        <translation>दुकान के सर्वर तक नहीं पहुँचा जा सकता। जब तक वह उपलब्ध नहीं है, केवल वही उपयोगकर्ता लॉग इन कर सकते हैं जो पहले इस टिल पर लॉग इन कर चुके हैं।</translation>
    </message>
    <message>
        <source>New items are added on the shop&apos;s server, which cannot be reached now; nothing was saved. Sales, purchases, bill lines and expenses are kept on this till until the server is back.</source>
        <translation>नई वस्तुएँ दुकान के सर्वर पर जोड़ी जाती हैं, जिस तक अभी नहीं पहुँचा जा सकता; कुछ भी सेव नहीं हुआ। बिक्री, खरीद, बिल की पंक्तियाँ और खर्च सर्वर वापस आने तक इस टिल पर रखे जाते हैं।</translation>
    </message>
    <message>
        <source>Items are changed and deleted on the shop&apos;s server, which cannot be reached now; nothing was changed.</source>
        <translation>वस्तुएँ दुकान के सर्वर पर बदली और हटाई जाती हैं, जिस तक अभी नहीं पहुँचा जा सकता; कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached; this list is shown again when it is back. What this till sells meanwhile is kept on it.</source>
        <translation>दुकान के सर्वर तक नहीं पहुँचा जा सकता; उसके वापस आने पर यह सूची फिर दिखाई जाएगी। इस बीच यह टिल जो बेचता है, वह इसी पर रखा जाता है।</translation>
    </message>
    <message>
        <source>This till has never read the shop from its server, so it holds nothing to sell from until the server is back.</source>
        <translation>इस टिल ने दुकान को कभी उसके सर्वर से नहीं पढ़ा, इसलिए सर्वर वापस आने तक इसके पास बेचने के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <source>This till cannot keep its saves: %1</source>
        <translation>यह टिल अपने सेव नहीं रख सकता: %1</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached.</source>
        <translation>दुकान के सर्वर तक नहीं पहुँचा जा सकता।</translation>
    </message>
    <message>
        <source>The shop lets its tills sell only while the server answers (offline days = 0 in %1).</source>
        <translation>दुकान अपने टिलों को केवल तभी बेचने देती है जब सर्वर उत्तर देता है (%1 में offline days = 0)।</translation>
    </message>
    <message>
        <source>What this till holds of the shop was read from the server on %1, more than %2 days ago (offline days in %3): it sells again when the server is back.</source>
        <translation>इस टिल के पास दुकान की जो जानकारी है, वह सर्वर से %1 को पढ़ी गई थी, %2 दिन से अधिक पहले (%3 में offline days): सर्वर वापस आने पर यह फिर बेचेगा।</translation>
    </message>
    <message>
        <source>The file %1 is not this till&apos;s own file; it was left as it is. Move it out of the folder: the till makes its file anew when it next reaches the shop&apos;s server.</source>
        <translation>फ़ाइल %1 इस टिल की अपनी फ़ाइल नहीं है; उसे जैसी थी वैसी ही छोड़ दिया गया। उसे फ़ोल्डर से बाहर ले जाएँ: अगली बार दुकान के सर्वर तक पहुँचने पर टिल अपनी फ़ाइल नए सिरे से बनाएगा।</translation>
    </message>
    <message>
        <source>The till&apos;s own file %1 could not be made (%2).</source>
        <translation>टिल की अपनी फ़ाइल %1 नहीं बनाई जा सकी (%2)।</translation>
    </message>
</context>
<context>
    <name>ViewAllDetails</name>
    <message>
        <source>Item Stock Detail</source>
        <translation>आइटम स्टॉक विवरण</translation>
    </message>
    <message>
        <source>Item Master Details</source>
        <translation>आइटम मास्टर विवरण</translation>
    </message>
    <message>
        <source>Sale Detail</source>
        <translation>बिक्री विवरण</translation>
    </message>
    <message>
        <source>Item Sale Master Details</source>
        <translation>आइटम बिक्री विवरण</translation>
    </message>
    <message>
        <source>Purchase Detail</source>
        <translation>खरीद विवरण</translation>
    </message>
    <message>
        <source>Item Purchase Master Details</source>
        <translation>आइटम खरीद विवरण</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>पुनः ऑर्डर स्तर</translation>
    </message>
    <message>
        <source>Item Reorder Level Details</source>
        <translation>आइटम पुनः ऑर्डर स्तर विवरण</translation>
    </message>
    <message>
        <source>Expense Detail</source>
        <translation>खर्च विवरण</translation>
    </message>
    <message>
        <source>Item Daily Expense Details</source>
        <translation>दैनिक खर्च का विवरण</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>उपयोगकर्ता (&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>पासवर्ड (&amp;P):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Ovra Present</source>
        <translation>ओवरा प्रस्तुत करता है</translation>
    </message>
    <message>
        <source>Tarvello Automation System</source>
        <translation>टारवेलो ऑटोमेशन सिस्टम</translation>
    </message>
    <message>
        <source>Version : 1.01</source>
        <translation>संस्करण : 1.01</translation>
    </message>
    <message>
        <source>Platform : Microsoft Windows</source>
        <translation>प्लेटफ़ॉर्म : Microsoft Windows</translation>
    </message>
    <message>
        <source>Company  : Ovra Education</source>
        <translation>कंपनी  : Ovra Education</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>You are welcome to Brevan Automation System</source>
        <translation>ब्रेवन ऑटोमेशन सिस्टम में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Invalid UserName/Password. Login denied</source>
        <translation>उपयोगकर्ता नाम/पासवर्ड गलत है। लॉगिन अस्वीकृत</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>भाषा %1 उपलब्ध नहीं है; प्रोग्राम की भाषाएँ: %2।</translation>
    </message>
</context>
<context>
    <name>purchasedetails</name>
    <message>
        <source>Purchase Master Details</source>
        <translation>खरीद विवरण</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>आइटम: </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>समूह का नाम</translation>
    </message>
    <message>
        <source>Dealer Name</source>
        <translation>डीलर का नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>कुल राशि</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>कुल योग</translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Fit</source>
        <translation>फ़िट करें</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>छापें (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>रिपोर्ट छापें</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>PDF में निर्यात (&amp;E)...</translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation>रिपोर्ट को PDF फ़ाइल के रूप में सहेजें</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>पहला पृष्ठ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>पिछला पृष्ठ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>अगला पृष्ठ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>अंतिम पृष्ठ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें (&amp;C)</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>रिपोर्ट बंद करें</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पृष्ठ %1 / %2</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>रिपोर्ट %1 के रूप में सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>रिपोर्ट छापी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF में निर्यात करें</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फ़ाइलें (*.pdf)</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>पृष्ठ की चौड़ाई</translation>
    </message>
</context>
<context>
    <name>tarvello-admin</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>भाषा %1 उपलब्ध नहीं है; प्रोग्राम की भाषाएँ: %2।</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>फ़ोल्डर %1 मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>the password was not written into %1; put it in libpq&apos;s password file (~/.pgpass, readable by its owner only) of every user who runs the program.</source>
        <translation>पासवर्ड %1 में नहीं लिखा गया; इसे प्रोग्राम चलाने वाले हर उपयोगकर्ता की libpq पासवर्ड फ़ाइल (~/.pgpass, केवल उसके मालिक द्वारा पढ़ने योग्य) में रखें।</translation>
    </message>
    <message>
        <source>stopped; nothing was changed.</source>
        <translation>रोक दिया गया; कुछ भी नहीं बदला।</translation>
    </message>
    <message>
        <source>Created the shop&apos;s tables on %1; %2 names it.</source>
        <translation>दुकान की तालिकाएँ %1 पर बनाई गईं; %2 में उसका नाम है।</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>%1 बनाई गई।</translation>
    </message>
    <message>
        <source>The program in %1 now works on the shop on %2.</source>
        <translation>%1 का प्रोग्राम अब %2 पर दुकान के साथ काम करता है।</translation>
    </message>
    <message>
        <source>Copying the shop to the server</source>
        <translation>दुकान सर्वर पर कॉपी हो रही है</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>पंक्तियाँ</translation>
    </message>
    <message>
        <source>The move of the shop to %1 that was stopped had been stored on the server whole; %2 now names it. The database file is kept as it was.</source>
        <translation>%1 पर दुकान का रुका हुआ स्थानांतरण सर्वर पर पूरा सहेजा जा चुका था; अब %2 में उसका नाम है। डेटाबेस फ़ाइल जैसी थी वैसी रखी गई है।</translation>
    </message>
    <message>
        <source>Copied every row of the shop to %1; %2 names it. The database file is kept as it was.</source>
        <translation>दुकान की हर पंक्ति %1 पर कॉपी की गई; %2 में उसका नाम है। डेटाबेस फ़ाइल जैसी थी वैसी रखी गई है।</translation>
    </message>
    <message>
        <source>Removed the user %1.</source>
        <translation>उपयोगकर्ता %1 हटाया गया।</translation>
    </message>
    <message>
        <source>The user %1 already exists; use passwd to change the password.</source>
        <translation>उपयोगकर्ता %1 पहले से मौजूद है; पासवर्ड बदलने के लिए passwd का उपयोग करें।</translation>
    </message>
    <message>
        <source>Added the user %1.</source>
        <translation>उपयोगकर्ता %1 जोड़ा गया।</translation>
    </message>
    <message>
        <source>There is no user %1.</source>
        <translation>उपयोगकर्ता %1 मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Changed the password of %1.</source>
        <translation>%1 का पासवर्ड बदला गया।</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin backup --help&apos; for its usage.</source>
        <translation>उपयोग जानने के लिए &apos;tarvello-admin backup --help&apos; चलाएँ।</translation>
    </message>
    <message>
        <source>%1; the copy passed its check.</source>
        <translation>%1; कॉपी अपनी जाँच में सफल रही।</translation>
    </message>
    <message>
        <source>%1, but the copy would not restore: %2 restore takes only the program&apos;s own tables and columns: take what is named out of the database (it is not the program&apos;s), then back up again.</source>
        <translation>%1, पर यह कॉपी पुनर्स्थापित नहीं होगी: %2 restore केवल प्रोग्राम की अपनी तालिकाएँ और स्तंभ लेता है: बताई गई चीज़ डेटाबेस से हटाएँ (वह प्रोग्राम की नहीं है), फिर दोबारा बैकअप लें।</translation>
    </message>
    <message>
        <source>Copying the database</source>
        <translation>डेटाबेस कॉपी हो रहा है</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>Backed up %1 into %2</source>
        <translation>%1 का बैकअप %2 में लिया गया</translation>
    </message>
    <message>
        <source>No old backup was removed.</source>
        <translation>कोई पुराना बैकअप नहीं हटाया गया।</translation>
    </message>
    <message>
        <source>Removed the old backup %1.</source>
        <translation>पुराना बैकअप %1 हटाया गया।</translation>
    </message>
    <message>
        <source>backup takes either DEST or --into FOLDER.</source>
        <translation>backup या तो DEST लेता है या --into FOLDER।</translation>
    </message>
    <message>
        <source>--keep goes with --into FOLDER.</source>
        <translation>--keep, --into FOLDER के साथ आता है।</translation>
    </message>
    <message>
        <source>backup needs DEST or --into FOLDER.</source>
        <translation>backup को DEST या --into FOLDER चाहिए।</translation>
    </message>
    <message>
        <source>Copying the backup</source>
        <translation>बैकअप कॉपी हो रहा है</translation>
    </message>
    <message>
        <source>Restored %1 as %2.</source>
        <translation>%1 को %2 के रूप में पुनर्स्थापित किया गया।</translation>
    </message>
    <message>
        <source>The database it replaced is kept as %1.</source>
        <translation>बदला गया डेटाबेस %1 के रूप में रखा गया है।</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <translation>%1 की जाँच हुई।</translation>
    </message>
    <message>
        <source>File: NOT CHECKED. %1</source>
        <translation>फ़ाइल: जाँच नहीं हुई। %1</translation>
    </message>
    <message>
        <source>Server: every table can be read.</source>
        <translation>सर्वर: हर तालिका पढ़ी जा सकती है।</translation>
    </message>
    <message>
        <source>File: sound (integrity check passed).</source>
        <translation>फ़ाइल: ठीक (अखंडता जाँच सफल)।</translation>
    </message>
    <message>
        <source>Server: SOME TABLES CANNOT BE READ:</source>
        <translation>सर्वर: कुछ तालिकाएँ पढ़ी नहीं जा सकतीं:</translation>
    </message>
    <message>
        <source>File: DAMAGED. The integrity check found:</source>
        <translation>फ़ाइल: क्षतिग्रस्त। अखंडता जाँच में मिला:</translation>
    </message>
    <message>
        <source>Tables: every table and column the program needs is there.</source>
        <translation>तालिकाएँ: प्रोग्राम को चाहिए हर तालिका और स्तंभ मौजूद है।</translation>
    </message>
    <message>
        <source>Tables: NOT AS THE PROGRAM NEEDS THEM:</source>
        <translation>तालिकाएँ: प्रोग्राम की ज़रूरत के अनुसार नहीं:</translation>
    </message>
    <message>
        <source>Items: SOME SERIAL NUMBERS ARE HELD BY MORE THAN ONE ITEM; the item browser changes and deletes such items together (nothing was changed):</source>
        <translation>आइटम: कुछ क्रमांक एक से अधिक आइटम के पास हैं; आइटम सूची ऐसे आइटम एक साथ बदलती और हटाती है (कुछ भी नहीं बदला):</translation>
    </message>
    <message>
        <source>The database is fit for the program.</source>
        <translation>डेटाबेस प्रोग्राम के लिए ठीक है।</translation>
    </message>
    <message>
        <source>The database is NOT fit for the program; restore a backup (tarvello-admin restore FILE).</source>
        <translation>डेटाबेस प्रोग्राम के लिए ठीक नहीं है; कोई बैकअप पुनर्स्थापित करें (tarvello-admin restore FILE)।</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 पढ़ी जा रही है</translation>
    </message>
    <message>
        <source>records</source>
        <translation>रिकॉर्ड</translation>
    </message>
    <message>
        <source>The file %1 holds no items; nothing was imported.</source>
        <translation>फ़ाइल %1 में कोई आइटम नहीं है; कुछ भी आयात नहीं हुआ।</translation>
    </message>
    <message>
        <source>Imported %1 item into itemmaster, serial numbers %2 to %3.</source>
        <translation>itemmaster में %1 आइटम आयात हुआ, क्रमांक %2 से %3।</translation>
    </message>
    <message>
        <source>Imported %1 items into itemmaster, serial numbers %2 to %3.</source>
        <translation>itemmaster में %1 आइटम आयात हुए, क्रमांक %2 से %3।</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>%1 लिखी जा रही है</translation>
    </message>
    <message>
        <source>Exported the table %1 into %2.</source>
        <translation>तालिका %1 को %2 में निर्यात किया गया।</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2).</source>
        <translation>दुकान की स्क्रीनें %1 (%2) बोलती हैं।</translation>
    </message>
    <message>
        <source>there is no language %1; the program speaks %2.</source>
        <translation>भाषा %1 उपलब्ध नहीं है; प्रोग्राम की भाषाएँ: %2।</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2) from the program&apos;s next start; %3 holds it.</source>
        <translation>प्रोग्राम की अगली शुरुआत से दुकान की स्क्रीनें %1 (%2) बोलेंगी; यह %3 में लिखा है।</translation>
    </message>
    <message>
        <source>Server URI: </source>
        <translation>सर्वर URI: </translation>
    </message>
    <message>
        <source>no server URI was given on standard input.</source>
        <translation>मानक इनपुट पर कोई सर्वर URI नहीं दिया गया।</translation>
    </message>
    <message>
        <source>the server URI holds a password, which every user of this machine can read on the command line while the tool runs (ps); nothing was done. Give the URI without the password and put the password in libpq&apos;s password file (~/.pgpass, readable by its owner only), or give the URI on standard input: tarvello-admin %1 &lt; FILE (a file only you may read).</source>
        <translation>सर्वर URI में पासवर्ड है, जिसे टूल चलते समय इस मशीन का हर उपयोगकर्ता कमांड लाइन पर पढ़ सकता है (ps); कुछ नहीं किया गया। URI बिना पासवर्ड के दें और पासवर्ड libpq की पासवर्ड फ़ाइल (~/.pgpass, केवल उसके मालिक द्वारा पढ़ने योग्य) में रखें, या URI मानक इनपुट पर दें: tarvello-admin %1 &lt; FILE (ऐसी फ़ाइल जिसे केवल आप पढ़ सकें)।</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin --help&apos; for the commands.</source>
        <translation>कमांड जानने के लिए &apos;tarvello-admin --help&apos; चलाएँ।</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>कोई तर्क नहीं</translation>
    </message>
    <message>
        <source>one argument</source>
        <translation>एक तर्क</translation>
    </message>
    <message>
        <source>%1 arguments</source>
        <translation>%1 तर्क</translation>
    </message>
    <message>
        <source>at most %1 argument</source>
        <translation>अधिक से अधिक %1 तर्क</translation>
    </message>
    <message>
        <source>no command was given.</source>
        <translation>कोई कमांड नहीं दिया गया।</translation>
    </message>
    <message>
        <source>unknown command %1.</source>
        <translation>अज्ञात कमांड %1।</translation>
    </message>
    <message>
        <source>--keep needs a whole number of at least 1.</source>
        <translation>--keep को कम से कम 1 की पूर्ण संख्या चाहिए।</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <translation>%1 %2 लेता है।</translation>
    </message>
    <message>
        <source>%1 needs %2 URI.</source>
        <translation>%1 को %2 URI चाहिए।</translation>
    </message>
    <message>
        <source>init was given two folders.</source>
        <translation>init को दो फ़ोल्डर दिए गए।</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1: %3 %4 में से %2 (%5%)</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>पासवर्ड: </translation>
    </message>
    <message>
        <source>no password was given.</source>
        <translation>कोई पासवर्ड नहीं दिया गया।</translation>
    </message>
    <message>
        <source>Password again: </source>
        <translation>पासवर्ड दोबारा: </translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>दोनों पासवर्ड अलग हैं; कुछ भी नहीं बदला।</translation>
    </message>
    <message>
        <source>the Turkish rule (Turkish and Azerbaijani: I with ı, İ with i)</source>
        <translation>तुर्की नियम (तुर्की और अज़रबैजानी: I के साथ ı, İ के साथ i)</translation>
    </message>
    <message>
        <source>the general rule (I with i; İ and ı apart)</source>
        <translation>सामान्य नियम (I के साथ i; İ और ı अलग)</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1.</source>
        <translation>दुकान अपने पाठों की तुलना बड़े-छोटे अक्षरों का भेद किए बिना %1 से करती है।</translation>
    </message>
    <message>
        <source>the rule is general, turkish or azerbaijani, not %1.
Run &apos;tarvello-admin case-rule --help&apos; for its usage.</source>
        <translation>नियम general, turkish या azerbaijani है, %1 नहीं।
उपयोग जानने के लिए &apos;tarvello-admin case-rule --help&apos; चलाएँ।</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1 from now on, on every till.</source>
        <translation>दुकान अब से अपने पाठों की तुलना बड़े-छोटे अक्षरों का भेद किए बिना %1 से करती है, हर काउंटर पर।</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>अज्ञात विकल्प %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 को %2 चाहिए</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>एक मान</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>कमांड लाइन पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 कोई मान नहीं लेता</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>संख्याएँ</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>तिथियाँ</translation>
    </message>
    <message>
        <source>text</source>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>No file can be made in the folder %1 (%2).</source>
        <translation>फ़ोल्डर %1 में कोई फ़ाइल नहीं बनाई जा सकती (%2)।</translation>
    </message>
    <message>
        <source>The work file %1 could not be locked.</source>
        <translation>कार्य फ़ाइल %1 को लॉक नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The copy of %1 into %2 failed (%3).</source>
        <translation>%1 की %2 में कॉपी विफल रही (%3)।</translation>
    </message>
    <message>
        <source>The copy %1 failed its check (%2).</source>
        <translation>कॉपी %1 अपनी जाँच में विफल रही (%2)।</translation>
    </message>
    <message>
        <source>The file %1 could not be named %2 (%3).</source>
        <translation>फ़ाइल %1 का नाम %2 नहीं रखा जा सका (%3)।</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program and try again. Nothing was restored.</source>
        <translation>डेटाबेस %1 प्रोग्राम के उपयोग में है; प्रोग्राम बंद करें और फिर कोशिश करें। कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source> Nothing was restored.</source>
        <translation> कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>The database %1 cannot be read, and its journal %1-wal holds changes. Move both away and try again. Nothing was restored.</source>
        <translation>डेटाबेस %1 पढ़ा नहीं जा सकता, और उसकी जर्नल %1-wal में बदलाव हैं। दोनों को हटाकर कहीं और रखें और फिर कोशिश करें। कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>The journal of the database %1 could not be ended. Nothing was restored.</source>
        <translation>डेटाबेस %1 की जर्नल समाप्त नहीं की जा सकी। कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>%1 की कॉपी नहीं बन सकी।</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2).</source>
        <translation>%1 की कॉपी नहीं बन सकी (%2)।</translation>
    </message>
    <message>
        <source>The old database %1 could not be kept as %2%3. Nothing was restored.</source>
        <translation>पुराना डेटाबेस %1 को %2%3 के रूप में नहीं रखा जा सका। कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>%1 is a folder; name the backup file, such as %2.</source>
        <translation>%1 एक फ़ोल्डर है; बैकअप फ़ाइल का नाम दें, जैसे %2।</translation>
    </message>
    <message>
        <source>The file %1 already exists and was left as it is; give --force to replace it.</source>
        <translation>फ़ाइल %1 पहले से है और जैसी थी वैसी छोड़ दी गई; बदलने के लिए --force दें।</translation>
    </message>
    <message>
        <source>The backup could not be named %1.</source>
        <translation>बैकअप का नाम %1 नहीं रखा जा सका।</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <source>nothing was restored.</source>
        <translation>कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>डेटाबेस फ़ाइल</translation>
    </message>
    <message>
        <source>nothing was restored. Move it out of the folder and restore again.</source>
        <translation>कुछ भी पुनर्स्थापित नहीं हुआ। उसे फ़ोल्डर से बाहर ले जाएँ और फिर पुनर्स्थापित करें।</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>बैकअप %1 नहीं मिला।</translation>
    </message>
    <message>
        <source>%1 is the database itself.</source>
        <translation>%1 स्वयं डेटाबेस है।</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is no database (%2). Nothing was restored.</source>
        <translation>फ़ाइल %1 क्षतिग्रस्त है या डेटाबेस नहीं है (%2)। कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>The file %1 is not a database of this program: %2 Nothing was restored.</source>
        <translation>फ़ाइल %1 इस प्रोग्राम का डेटाबेस नहीं है: %2 कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>The journal %1-wal lies in the folder without its database; move it away and try again. Nothing was restored.</source>
        <translation>जर्नल %1-wal अपने डेटाबेस के बिना फ़ोल्डर में है; उसे हटाकर कहीं और रखें और फिर कोशिश करें। कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>The table %1 is not one of the program&apos;s.</source>
        <translation>तालिका %1 प्रोग्राम की तालिकाओं में से नहीं है।</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes, and it keeps its values unique: a save that repeats one would be refused.</source>
        <translation>तालिका %2 पर इंडेक्स %1 सेट-अप टूल का बनाया नहीं है, और यह अपने मान अद्वितीय रखता है: कोई मान दोहराने वाला सहेजना अस्वीकार होगा।</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes; it only speeds up reading, is harmless and was left as it is.</source>
        <translation>तालिका %2 पर इंडेक्स %1 सेट-अप टूल का बनाया नहीं है; यह केवल पढ़ना तेज़ करता है, हानिरहित है और जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The table %1 has a UNIQUE or PRIMARY KEY column of its own.</source>
        <translation>तालिका %1 में अपना एक UNIQUE या PRIMARY KEY स्तंभ है।</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>तालिका %1 नहीं है।</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>तालिका %1 में स्तंभ %2 नहीं है।</translation>
    </message>
    <message>
        <source>The column %1.%2 is made for %3; the program keeps %4 in it.</source>
        <translation>स्तंभ %1.%2 इसके लिए बना है: %3; प्रोग्राम इसमें रखता है: %4।</translation>
    </message>
    <message>
        <source>The table %1 has a column %2 that is not the program&apos;s.</source>
        <translation>तालिका %1 में एक स्तंभ %2 है जो प्रोग्राम का नहीं है।</translation>
    </message>
    <message>
        <source>The file holds %1.</source>
        <translation>फ़ाइल में %1 है।</translation>
    </message>
    <message>
        <source>The check gave no answer.</source>
        <translation>जाँच से कोई उत्तर नहीं मिला।</translation>
    </message>
    <message>
        <source> The file was not found damaged.</source>
        <translation> फ़ाइल क्षतिग्रस्त नहीं पाई गई।</translation>
    </message>
    <message>
        <source>This user may not read the file %1. Run check as the shop&apos;s user (who owns the file) or as root. The file was not found damaged.</source>
        <translation>यह उपयोगकर्ता फ़ाइल %1 नहीं पढ़ सकता। check को दुकान के उपयोगकर्ता (जो फ़ाइल का मालिक है) या root के रूप में चलाएँ। फ़ाइल क्षतिग्रस्त नहीं पाई गई।</translation>
    </message>
    <message>
        <source>This user may not write in the folder %1, and SQLite must make the small file %2-shm there to read the database. Run check as the shop&apos;s user (who owns the folder) or as root. The file was not found damaged.</source>
        <translation>यह उपयोगकर्ता फ़ोल्डर %1 में नहीं लिख सकता, और डेटाबेस पढ़ने के लिए SQLite को वहाँ छोटी फ़ाइल %2-shm बनानी होती है। check को दुकान के उपयोगकर्ता (जो फ़ोल्डर का मालिक है) या root के रूप में चलाएँ। फ़ाइल क्षतिग्रस्त नहीं पाई गई।</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, and reading the database needs a little room beside it (%2-shm). Free some room on that disk and run check again. The file was not found damaged.</source>
        <translation>%1 वाली डिस्क भरी है, और डेटाबेस पढ़ने के लिए उसके पास थोड़ी जगह चाहिए (%2-shm)। उस डिस्क पर कुछ जगह खाली करें और check फिर चलाएँ। फ़ाइल क्षतिग्रस्त नहीं पाई गई।</translation>
    </message>
    <message>
        <source>The file %1 was not found.</source>
        <translation>फ़ाइल %1 नहीं मिली।</translation>
    </message>
    <message>
        <source>it was not checked, and nothing was read or changed.</source>
        <translation>इसकी जाँच नहीं हुई, और कुछ भी पढ़ा या बदला नहीं गया।</translation>
    </message>
    <message>
        <source>The shop on %1 is in use by %2 other program(s); close the program on every till and try again. Nothing was restored.</source>
        <translation>%1 पर दुकान %2 अन्य प्रोग्राम के उपयोग में है; हर काउंटर पर प्रोग्राम बंद करें और फिर कोशिश करें। कुछ भी पुनर्स्थापित नहीं हुआ।</translation>
    </message>
    <message>
        <source>On %1 there is already the table %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>%1 पर तालिका %2 पहले से है; उसे जैसा था वैसा छोड़ दिया गया। उसमें रखी दुकान का उपयोग करने के लिए &apos;tarvello-admin connect URI&apos; चलाएँ।</translation>
    </message>
    <message>
        <source>On %1 there is already the tables %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>%1 पर तालिकाएँ %2 पहले से हैं; उन्हें जैसा था वैसा छोड़ दिया गया। उसमें रखी दुकान का उपयोग करने के लिए &apos;tarvello-admin connect URI&apos; चलाएँ।</translation>
    </message>
    <message>
        <source>The server URI cannot be read (%1).</source>
        <translation>सर्वर URI पढ़ा नहीं जा सकता (%1)।</translation>
    </message>
    <message>
        <source>The table %1 has no column %2, the key by which the program changes its rows: every save of it would fail.</source>
        <translation>तालिका %1 में स्तंभ %2 नहीं है, वह कुंजी जिससे प्रोग्राम उसकी पंक्तियाँ बदलता है: उसका हर सहेजना विफल होगा।</translation>
    </message>
    <message>
        <source>The table Bill is %1, not the view of each till&apos;s own lines (%2) that the set-up tool makes: the tills would print and empty each other&apos;s bills.</source>
        <translation>तालिका Bill %1 है, न कि हर काउंटर की अपनी पंक्तियों (%2) का वह व्यू जो सेट-अप टूल बनाता है: काउंटर एक-दूसरे के बिल छापेंगे और खाली करेंगे।</translation>
    </message>
    <message>
        <source>a table of its own</source>
        <translation>अपनी अलग तालिका</translation>
    </message>
    <message>
        <source>a view of another making</source>
        <translation>किसी और का बनाया व्यू</translation>
    </message>
    <message>
        <source>The table %1 has a trigger %2, which runs statements of its own.</source>
        <translation>तालिका %1 पर एक ट्रिगर %2 है, जो अपने कथन चलाता है।</translation>
    </message>
    <message>
        <source>The table %1 has a rule %2, which changes what statements on it do.</source>
        <translation>तालिका %1 पर एक नियम %2 है, जो उस पर चलने वाले कथनों का काम बदल देता है।</translation>
    </message>
    <message>
        <source>The folder %1 already holds %2; it was left as it is.</source>
        <translation>फ़ोल्डर %1 में पहले से %2 है; उसे जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The folder %1 holds the shop&apos;s database file %2; move it to the server with &apos;tarvello-admin migrate --to-server URI&apos; instead.</source>
        <translation>फ़ोल्डर %1 में दुकान की डेटाबेस फ़ाइल %2 है; इसके बजाय उसे &apos;tarvello-admin migrate --to-server URI&apos; से सर्वर पर ले जाएँ।</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>फ़ोल्डर %1 में लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 does not reach the shop through it: %3</source>
        <translation>%1 लिखी गई, पर %2 का प्रोग्राम उसके ज़रिए दुकान तक नहीं पहुँचता: %3</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 works on %3, not on the shop on %4.</source>
        <translation>%1 लिखी गई, पर %2 का प्रोग्राम %3 पर काम करता है, %4 पर दुकान पर नहीं।</translation>
    </message>
    <message>
        <source>The password could not be taken out of the server URI; nothing was written. Put it in libpq&apos;s password file.</source>
        <translation>सर्वर URI से पासवर्ड निकाला नहीं जा सका; कुछ भी नहीं लिखा गया। उसे libpq की पासवर्ड फ़ाइल में रखें।</translation>
    </message>
    <message>
        <source>%1 could not be named %2 (%3).</source>
        <translation>%1 का नाम %2 नहीं रखा जा सका (%3)।</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended; end it first with &apos;tarvello-admin migrate --to-server&apos; and that server. Nothing was copied.</source>
        <translation>%1 पर दुकान का स्थानांतरण पूरा होने से पहले रुक गया; पहले उसे &apos;tarvello-admin migrate --to-server&apos; और उसी सर्वर से पूरा करें। कुछ भी कॉपी नहीं हुआ।</translation>
    </message>
    <message>
        <source>holds the control character U+0000, which the server cannot keep</source>
        <translation>में नियंत्रण वर्ण U+0000 है, जिसे सर्वर नहीं रख सकता</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no date (the server takes YYYY-MM-DD)</source>
        <translation>में &quot;%1&quot; है, जो तिथि नहीं है (सर्वर YYYY-MM-DD लेता है)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no number</source>
        <translation>में &quot;%1&quot; है, जो संख्या नहीं है</translation>
    </message>
    <message>
        <source>The table %1 %2 Nothing was copied, and the database file is as it was: correct that row in the file (or restore a backup), then migrate again.</source>
        <translation>तालिका %1: %2 कुछ भी कॉपी नहीं हुआ, और डेटाबेस फ़ाइल जैसी थी वैसी है: फ़ाइल में वह पंक्ति ठीक करें (या कोई बैकअप पुनर्स्थापित करें), फिर migrate दोबारा चलाएँ।</translation>
    </message>
    <message>
        <source>%1 holds no shop: the table %2 is missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>%1 में कोई दुकान नहीं है: तालिका %2 नहीं है। &apos;tarvello-admin init --server URI&apos; से एक बनाएँ।</translation>
    </message>
    <message>
        <source>%1 holds no shop: the tables %2 are missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>%1 में कोई दुकान नहीं है: तालिकाएँ %2 नहीं हैं। &apos;tarvello-admin init --server URI&apos; से एक बनाएँ।</translation>
    </message>
    <message>
        <source>%1 holds a shop the program cannot work on: %2 Nothing was written. Make the shop anew on an empty database with &apos;tarvello-admin init --server URI&apos; and restore a backup into it.</source>
        <translation>%1 में ऐसी दुकान है जिस पर प्रोग्राम काम नहीं कर सकता: %2 कुछ भी नहीं लिखा गया। &apos;tarvello-admin init --server URI&apos; से खाली डेटाबेस पर दुकान नए सिरे से बनाएँ और उसमें कोई बैकअप पुनर्स्थापित करें।</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was copied.</source>
        <translation>डेटाबेस %1 प्रोग्राम के उपयोग में है; प्रोग्राम (इस फ़ाइल पर काम करने वाली हर स्क्रीन) बंद करें और फिर कोशिश करें। कुछ भी कॉपी नहीं हुआ।</translation>
    </message>
    <message>
        <source>could not be copied in its rows %1 to %2 (in the order they were saved): %3</source>
        <translation>इसकी पंक्तियाँ %1 से %2 (सहेजे जाने के क्रम में) कॉपी नहीं हो सकीं: %3</translation>
    </message>
    <message>
        <source>in its row %1 (in the order the rows were saved), column %2, %3</source>
        <translation>इसकी पंक्ति %1 (पंक्तियों के सहेजे जाने के क्रम में), स्तंभ %2, %3</translation>
    </message>
    <message>
        <source> Run &apos;tarvello-admin migrate --to-server&apos; with that server again: it ends the move when the server stored it, or makes it anew.</source>
        <translation> उसी सर्वर के साथ &apos;tarvello-admin migrate --to-server&apos; फिर चलाएँ: सर्वर ने स्थानांतरण सहेजा हो तो यह उसे पूरा करता है, नहीं तो नए सिरे से करता है।</translation>
    </message>
    <message>
        <source>%1 is already there; it was left as it is.</source>
        <translation>%1 पहले से है; उसे जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The file %1 could not be made (%2).</source>
        <translation>फ़ाइल %1 बनाई नहीं जा सकी (%2)।</translation>
    </message>
    <message>
        <source>The password is empty; a user needs a password to log in. Nothing was changed.</source>
        <translation>पासवर्ड खाली है; लॉग इन के लिए उपयोगकर्ता को पासवर्ड चाहिए। कुछ भी नहीं बदला।</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was changed.</source>
        <translation>डेटाबेस %1 प्रोग्राम के उपयोग में है; प्रोग्राम (इस फ़ाइल पर काम करने वाली हर स्क्रीन) बंद करें और फिर कोशिश करें। कुछ भी नहीं बदला।</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>it was not opened.</source>
        <translation>उसे खोला नहीं गया।</translation>
    </message>
    <message>
        <source>The file %1 could not be written to its disk.</source>
        <translation>फ़ाइल %1 अपनी डिस्क पर लिखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The folder %1 could not be written to its disk.</source>
        <translation>फ़ोल्डर %1 अपनी डिस्क पर लिखा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The backup %1 is new; the old backup %2 could not be removed.</source>
        <translation>बैकअप %1 नया है; पुराना बैकअप %2 हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>The program has no table &quot;%1&quot;; its tables are %2.</source>
        <translation>प्रोग्राम में तालिका &quot;%1&quot; नहीं है; उसकी तालिकाएँ हैं %2।</translation>
    </message>
    <message>
        <source>%1 is a folder; name the CSV file.</source>
        <translation>%1 एक फ़ोल्डर है; CSV फ़ाइल का नाम दें।</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>आइटम का नाम</translation>
    </message>
    <message>
        <source>the group</source>
        <translation>समूह</translation>
    </message>
    <message>
        <source>the code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>the size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>the white standard</source>
        <translation>सफ़ेद मानक</translation>
    </message>
    <message>
        <source>the red standard</source>
        <translation>लाल मानक</translation>
    </message>
    <message>
        <source>the S.P. standard</source>
        <translation>S.P. मानक</translation>
    </message>
    <message>
        <source>the delux standard</source>
        <translation>डीलक्स मानक</translation>
    </message>
    <message>
        <source>the quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>%1, line 1: %2 Nothing was imported.</source>
        <translation>%1, पंक्ति 1: %2 कुछ भी आयात नहीं हुआ।</translation>
    </message>
    <message>
        <source>the heading names serial_no, but the serial numbers are given by the tool; remove that column.</source>
        <translation>शीर्ष पंक्ति में serial_no है, पर क्रमांक टूल देता है; वह स्तंभ हटाएँ।</translation>
    </message>
    <message>
        <source>the heading names %1, which is no column of itemmaster; its columns are %2.</source>
        <translation>शीर्ष पंक्ति में %1 है, जो itemmaster का स्तंभ नहीं है; उसके स्तंभ हैं %2।</translation>
    </message>
    <message>
        <source>an empty column</source>
        <translation>एक खाली स्तंभ</translation>
    </message>
    <message>
        <source>the heading names %1 twice.</source>
        <translation>शीर्ष पंक्ति में %1 दो बार है।</translation>
    </message>
    <message>
        <source>the heading names no column %1.</source>
        <translation>शीर्ष पंक्ति में स्तंभ %1 नहीं है।</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>फ़ाइल %1 पढ़ी नहीं जा सकती (%2)।</translation>
    </message>
    <message>
        <source>%1, %2 Nothing was imported.</source>
        <translation>%1, %2 कुछ भी आयात नहीं हुआ।</translation>
    </message>
    <message>
        <source>The file %1 is empty; its first line must name the columns.</source>
        <translation>फ़ाइल %1 खाली है; उसकी पहली पंक्ति में स्तंभों के नाम होने चाहिए।</translation>
    </message>
    <message>
        <source>it has more fields than the heading names</source>
        <translation>इसमें शीर्ष पंक्ति से अधिक फ़ील्ड हैं</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 नहीं है</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; संख्या नहीं है</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>पंक्ति %1: %2।</translation>
    </message>
    <message>
        <source>and %1 more lines.</source>
        <translation>और %1 अन्य पंक्तियाँ।</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
  %2</source>
        <translation>%1 से कुछ भी आयात नहीं हुआ:
  %2</translation>
    </message>
    <message>
        <source>%1 holds the control character U+%2 at character %3</source>
        <translation>%1 में वर्ण %3 पर नियंत्रण वर्ण U+%2 है</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; the item entry screen takes at most %3</source>
        <translation>%1 %2 वर्ण लंबा है; आइटम प्रविष्टि स्क्रीन अधिकतम %3 लेती है</translation>
    </message>
    <message>
        <source>%1 %2 is below zero</source>
        <translation>%1 %2 शून्य से कम है</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>एक फ़ोल्डर</translation>
    </message>
    <message>
        <source>a language</source>
        <translation>एक भाषा</translation>
    </message>
    <message>
        <source>a server URI</source>
        <translation>एक सर्वर URI</translation>
    </message>
    <message>
        <source>The shop lives in %1; only a till of a shop on a server keeps saves of its own.</source>
        <translation>दुकान %1 में है; केवल सर्वर वाली दुकान का काउंटर अपने सहेजे काम अपने पास रखता है।</translation>
    </message>
    <message>
        <source>Nothing waits on this till (%1) to be sent.</source>
        <translation>इस काउंटर (%1) पर भेजे जाने के लिए कुछ नहीं रुका है।</translation>
    </message>
    <message>
        <source>No till has sent saves it kept to %1.</source>
        <translation>किसी काउंटर ने अपने रखे सहेजे काम %1 को नहीं भेजे।</translation>
    </message>
    <message>
        <source>Sent to %1 from the tills&apos; own files:</source>
        <translation>काउंटरों की अपनी फ़ाइलों से %1 को भेजा गया:</translation>
    </message>
    <message>
        <source>Sold while the server was away beyond the stock it had (the goods have left the shop: count the shelf and correct the stock in the item browser):</source>
        <translation>सर्वर के न रहने पर उस समय के स्टॉक से अधिक बिका (माल दुकान से जा चुका है: शेल्फ़ गिनें और आइटम सूची में स्टॉक ठीक करें):</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 save, in the order they were made:</source>
        <translation>इस काउंटर (%1) पर भेजे जाने को रुका: %2 सहेजा काम, बनने के क्रम में:</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 saves, in the order they were made:</source>
        <translation>इस काउंटर (%1) पर भेजे जाने को रुके: %2 सहेजे काम, बनने के क्रम में:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>और %1 अन्य।</translation>
    </message>
    <message>
        <source>The first of them could not be sent when last tried: %1</source>
        <translation>पिछली कोशिश में इनमें से पहला भेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>%1 sold %2 (kept %3, sent %4): stock %5 to %6%7</source>
        <translation>%1 ने %2 बेचा (रखा %3, भेजा %4): स्टॉक %5 से %6%7</translation>
    </message>
    <message>
        <source>, BEYOND THE STOCK</source>
        <translation>, स्टॉक से अधिक</translation>
    </message>
    <message>
        <source>and %1 more sales.</source>
        <translation>और %1 अन्य बिक्री।</translation>
    </message>
    <message>
        <source>%1: %2 save, the last on %3</source>
        <translation>%1: %2 सहेजा काम, अंतिम %3 को</translation>
    </message>
    <message>
        <source>%1: %2 saves, the last on %3</source>
        <translation>%1: %2 सहेजे काम, अंतिम %3 को</translation>
    </message>
    <message>
        <source>bill line</source>
        <translation>बिल पंक्ति</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>बिक्री</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>ख़रीद</translation>
    </message>
    <message>
        <source>expense</source>
        <translation>ख़र्च</translation>
    </message>
    <message>
        <source>new bill</source>
        <translation>नया बिल</translation>
    </message>
    <message>
        <source>save</source>
        <translation>सहेजा काम</translation>
    </message>
    <message>
        <source> of %1: %2</source>
        <translation> — %1: %2</translation>
    </message>
    <message>
        <source> of %1 x %2 (%3), %4</source>
        <translation> — %1 x %2 (%3), %4</translation>
    </message>
</context>
</TS>
