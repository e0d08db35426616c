<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BIll</name>
    <message>
        <source>The bill cannot be shown.
%1</source>
        <translation>No se puede mostrar la factura.
%1</translation>
    </message>
    <message>
        <source>Customer Bill</source>
        <translation>Factura al cliente</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Item Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Importe</translation>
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
        <translation>FACTURA</translation>
    </message>
    <message>
        <source>Print Bill</source>
        <translation>Imprimir factura</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>NO CURRENT RECORD</source>
        <translation>NO HAY REGISTRO ACTUAL</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>Pulse Retroceso para volver</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>The grand total is not a number</source>
        <translation>El total general no es un número</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
</context>
<context>
    <name>DailyExpense</name>
    <message>
        <source>Please Enter the DATE</source>
        <translation>Escriba la FECHA</translation>
    </message>
    <message>
        <source>Please Enter the AMOUNT IN RS</source>
        <translation>Escriba el IMPORTE EN RS</translation>
    </message>
    <message>
        <source>Please Enter the EXPENSE DETIAL</source>
        <translation>Escriba el DETALLE DEL GASTO</translation>
    </message>
    <message>
        <source>The Expense Detail has submitted. Press Escape to exit.</source>
        <translation>El gasto se ha guardado. Pulse Escape para salir.</translation>
    </message>
    <message>
        <source>DAILY EXPENSE</source>
        <translation>GASTO DIARIO</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The connection closed before the save was complete; nothing was stored.</source>
        <translation>La conexión se cerró antes de terminar de guardar; no se guardó nada.</translation>
    </message>
    <message>
        <source>A part of the save failed; nothing was stored.</source>
        <translation>Falló una parte del guardado; no se guardó nada.</translation>
    </message>
    <message>
        <source>A read of one moment cannot begin in a save.</source>
        <translation>Una lectura de un instante no puede empezar durante un guardado.</translation>
    </message>
    <message>
        <source>The number %1 is too large.</source>
        <translation>El número %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>The disk is full: the file %1 could not be written.</source>
        <translation>El disco está lleno: no se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>No se pudo escribir el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>No se puede escribir el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>Línea %1: un campo entre comillas nunca se cierra.</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>No hay registro actual</translation>
    </message>
    <message>
        <source>The result set is not open.</source>
        <translation>El conjunto de resultados no está abierto.</translation>
    </message>
    <message>
        <source>The connection to the database is closed.</source>
        <translation>La conexión con la base de datos está cerrada.</translation>
    </message>
    <message>
        <source>Rows of the database change only inside a save; nothing was written.</source>
        <translation>Las filas de la base de datos solo cambian al guardar; no se escribió nada.</translation>
    </message>
    <message>
        <source>The rows of this result cannot be changed.</source>
        <translation>Las filas de este resultado no se pueden cambiar.</translation>
    </message>
    <message>
        <source>There is no column %1 in this result.</source>
        <translation>Este resultado no tiene la columna %1.</translation>
    </message>
    <message>
        <source>The statement takes %1 values but was given %2.</source>
        <translation>La sentencia admite %1 valores pero recibió %2.</translation>
    </message>
    <message>
        <source>Only one statement can be run at a time.</source>
        <translation>Solo se puede ejecutar una sentencia a la vez.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be stored in the %2 column %3.</source>
        <translation>El texto &quot;%1&quot; no se puede guardar en la columna %3 (%2).</translation>
    </message>
    <message>
        <source>The server gave the number &quot;%1&quot; in the column %2, which the program cannot read.</source>
        <translation>El servidor dio en la columna %2 el número &quot;%1&quot;, que el programa no puede leer.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached (%1): %2 Nothing was read or saved.</source>
        <translation>No se puede llegar al servidor de la tienda (%1): %2 No se leyó ni guardó nada.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost during this save; nothing of it was stored.</source>
        <translation>Se perdió la conexión con %1 durante este guardado; no se guardó nada de él.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>Se perdió la conexión con %1 mientras se guardaba: se guardó entero o nada. Mire la lista antes de guardar de nuevo.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing of this save was stored. Save again when the server is back.</source>
        <translation>Se perdió la conexión con %1; no se guardó nada de este guardado. Guarde de nuevo cuando vuelva el servidor.</translation>
    </message>
    <message>
        <source>The database is in use by another program; try again when it is free.</source>
        <translation>Otro programa está usando la base de datos; inténtelo de nuevo cuando esté libre.</translation>
    </message>
    <message>
        <source>The database has no table (%1).</source>
        <translation>A la base de datos le falta una tabla (%1).</translation>
    </message>
    <message>
        <source>The database has no column (%1).</source>
        <translation>A la base de datos le falta una columna (%1).</translation>
    </message>
    <message>
        <source>A value does not fit its column (%1).</source>
        <translation>Un valor no cabe en su columna (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full (%1). Nothing was saved.</source>
        <translation>El disco del servidor está lleno (%1). No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2). Nothing was saved.</source>
        <translation>No se puede escribir %1 (%2). No se guardó nada.</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open.</source>
        <translation>El archivo %1 no es una base de datos que este programa pueda abrir.</translation>
    </message>
    <message>
        <source>The database file %1 was not found.</source>
        <translation>No se encontró el archivo de base de datos %1.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de base de datos %1.</translation>
    </message>
    <message>
        <source>The journal %1-wal beside the database %1 does not belong to it: %2. Nothing was changed. Move %1-wal out of the folder (keep it) and start again; if the database then lacks recent work, restore a backup.</source>
        <translation>El diario %1-wal junto a la base de datos %1 no es suyo: %2. No se cambió nada. Saque %1-wal de la carpeta (consérvelo) y empiece de nuevo; si luego falta trabajo reciente en la base de datos, restaure una copia.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: the file or its folder is read-only. Nothing was saved.</source>
        <translation>No se puede escribir el archivo de base de datos %1: el archivo o su carpeta es de solo lectura. No se guardó nada.</translation>
    </message>
    <message>
        <source>The disk is full: the database file %1 could not be written. Nothing was saved.</source>
        <translation>El disco está lleno: no se pudo escribir el archivo de base de datos %1. No se guardó nada.</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open, or it is damaged.</source>
        <translation>El archivo %1 no es una base de datos que este programa pueda abrir, o está dañado.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened for writing: its folder is read-only.</source>
        <translation>No se puede abrir para escribir el archivo de base de datos %1: su carpeta es de solo lectura.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened.</source>
        <translation>No se puede abrir el archivo de base de datos %1.</translation>
    </message>
    <message>
        <source>The database file %1 could not be read or written (%2).</source>
        <translation>No se pudo leer o escribir el archivo de base de datos %1 (%2).</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>La base de datos no tiene la tabla %1.</translation>
    </message>
    <message>
        <source>The database has no column %1.</source>
        <translation>La base de datos no tiene la columna %1.</translation>
    </message>
    <message>
        <source>The engine&apos;s safe settings could not be made.</source>
        <translation>No se pudieron fijar los ajustes seguros de la base de datos.</translation>
    </message>
    <message>
        <source>The statement is empty.</source>
        <translation>La sentencia está vacía.</translation>
    </message>
    <message>
        <source>A row reader only reads.</source>
        <translation>Un lector de filas solo lee.</translation>
    </message>
    <message>
        <source>The table %1 has columns named rowid, _rowid_ and oid; its rows cannot be told apart. Restore a backup (tarvello-admin restore FILE).</source>
        <translation>La tabla %1 tiene columnas llamadas rowid, _rowid_ y oid; sus filas no se pueden distinguir. Restaure una copia (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>The database file %1 is read-only; nothing can be saved.</source>
        <translation>El archivo de base de datos %1 es de solo lectura; no se puede guardar nada.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds more than one database file: %2. Only one of them is the shop&apos;s database; move the others out of the folder (keep them until you are sure), then try again. Nothing was opened or changed.</source>
        <translation>La carpeta %1 tiene más de un archivo de base de datos: %2. Solo uno es la base de datos de la tienda; saque los demás de la carpeta (consérvelos hasta estar seguro) e inténtelo de nuevo. No se abrió ni cambió nada.</translation>
    </message>
    <message>
        <source>The connection text names no database file.</source>
        <translation>El texto de conexión no nombra ningún archivo de base de datos.</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file; %4</source>
        <translation>%1 %2 es %3, no un archivo; %4</translation>
    </message>
    <message>
        <source>The folder %1 cannot be looked at (%2).</source>
        <translation>No se puede mirar la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>A file in %1 could not be given to its owner (%2).</source>
        <translation>No se pudo dar a su dueño un archivo de %1 (%2).</translation>
    </message>
    <message>
        <source>A file in %1 could not be protected (%2).</source>
        <translation>No se pudo proteger un archivo de %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is the shop&apos;s database %2 or one of its journal files%3; nothing was written. Name another file.</source>
        <translation>%1 es la base de datos %2 de la tienda o uno de sus diarios%3; no se escribió nada. Indique otro archivo.</translation>
    </message>
    <message>
        <source> (through a link to %1)</source>
        <translation> (por un enlace a %1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not in the group %2 (or you joined it and have not logged in again since), and only its members may open it. %3</source>
        <translation>No se puede abrir %1: no está en el grupo %2 (o entró en él y no ha vuelto a iniciar sesión desde entonces), y solo sus miembros pueden abrirlo. %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: this user (%2) may not %3 %4, which belongs to %5 and the group %6. Run this as its owner or as root.</source>
        <translation>No se puede abrir %1: este usuario (%2) no puede %3 %4, que pertenece a %5 y al grupo %6. Ejecútelo como su dueño o como root.</translation>
    </message>
    <message>
        <source>The program&apos;s translation into %1 is missing.</source>
        <translation>Falta la traducción del programa al %1.</translation>
    </message>
    <message>
        <source>The password library cannot start.</source>
        <translation>La biblioteca de contraseñas no puede arrancar.</translation>
    </message>
    <message>
        <source>Not enough memory to protect the password.</source>
        <translation>No hay memoria suficiente para proteger la contraseña.</translation>
    </message>
    <message>
        <source>The settings file %1 %2.</source>
        <translation>El archivo de ajustes %1 %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended (%2 is left from it); nothing was opened, so that no till saves where the shop no longer is. Run &apos;tarvello-admin migrate --to-server URI&apos; again on this till with the same server: it ends the move, or makes it anew.</source>
        <translation>El traslado de la tienda a %1 se detuvo antes de terminar (queda %2 de él); no se abrió nada, para que ninguna caja guarde donde la tienda ya no está. Ejecute de nuevo &apos;tarvello-admin migrate --to-server URI&apos; en esta caja con el mismo servidor: termina el traslado o lo rehace.</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>El archivo de base de datos</translation>
    </message>
    <message>
        <source>nothing was read or changed. Move it out of the folder and put the shop&apos;s database there (tarvello-admin restore FILE).</source>
        <translation>no se leyó ni cambió nada. Sáquelo de la carpeta y ponga allí la base de datos de la tienda (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>with it the file cannot be read</source>
        <translation>con él no se puede leer el archivo</translation>
    </message>
    <message>
        <source>it holds the tables of another database</source>
        <translation>tiene las tablas de otra base de datos</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>This account has joined the group since it logged in: log out and log in again, then try again.</source>
        <translation>Esta cuenta entró en el grupo después de iniciar sesión: cierre la sesión, vuelva a iniciarla e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Ask whoever looks after this machine to add you (sudo adduser %1 %2), then log out and log in again.</source>
        <translation>Pida a quien administra esta máquina que le añada (sudo adduser %1 %2); luego cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>read and write the file</source>
        <translation>leer ni escribir</translation>
    </message>
    <message>
        <source>read the file</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>write in the folder</source>
        <translation>escribir en</translation>
    </message>
    <message>
        <source>enter the folder</source>
        <translation>entrar en</translation>
    </message>
    <message>
        <source>can be changed by every user of this machine, who could send the tills to a server of their own; it was not used. Let only its owner change it: chmod 640 %1</source>
        <translation>lo puede cambiar cualquier usuario de esta máquina, que podría mandar las cajas a un servidor propio; no se usó. Deje que solo su dueño lo cambie: chmod 640 %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>holds a line that is not KEY = VALUE</source>
        <translation>tiene una línea que no es KEY = VALUE</translation>
    </message>
    <message>
        <source>holds a password and other users of this machine can read it; take the password out (libpq&apos;s password file holds it) or let only its owner read the file</source>
        <translation>tiene una contraseña y otros usuarios de esta máquina pueden leerlo; quite la contraseña (la guarda el archivo de contraseñas de libpq) o deje que solo su dueño lea el archivo</translation>
    </message>
    <message>
        <source>names a server in a form that cannot be read (%1)</source>
        <translation>nombra un servidor de una forma que no se puede leer (%1)</translation>
    </message>
    <message>
        <source>belongs to the user %1, not to %2, who owns its folder%3; it was not used. If it is the shop&apos;s, give it to %2: chown %2 %4; else remove it</source>
        <translation>pertenece al usuario %1, no a %2, dueño de su carpeta%3; no se usó. Si es de la tienda, déselo a %2: chown %2 %4; si no, elimínelo</translation>
    </message>
    <message>
        <source>, nor to root</source>
        <translation>, ni a root</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no está en UTF-8</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field</source>
        <translation>hay texto tras la comilla de cierre de un campo</translation>
    </message>
    <message>
        <source>Folded by the %1 rule, these serial numbers are held by more than one item: %2. Nothing was changed.</source>
        <translation>Plegados según la regla %1, estos números de orden los tiene más de un artículo: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 (%2 items)</source>
        <translation>%1 (%2 artículos)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>the shop&apos;s server</source>
        <translation>el servidor de la tienda</translation>
    </message>
    <message>
        <source>the server %1</source>
        <translation>el servidor %1</translation>
    </message>
    <message>
        <source>the database %1 on the server %2</source>
        <translation>la base de datos %1 en el servidor %2</translation>
    </message>
    <message>
        <source>a trigger %1 on the table %2, which runs statements of its own</source>
        <translation>un disparador %1 en la tabla %2, que ejecuta sentencias propias</translation>
    </message>
    <message>
        <source>a view %1</source>
        <translation>una vista %1</translation>
    </message>
    <message>
        <source>a virtual table %1, which runs code of its own</source>
        <translation>una tabla virtual %1, que ejecuta código propio</translation>
    </message>
    <message>
        <source>a table %1 made WITHOUT ROWID, whose rows have no row key</source>
        <translation>una tabla %1 creada WITHOUT ROWID, cuyas filas no tienen clave de fila</translation>
    </message>
    <message>
        <source>a column %1.%2, which hides the row key</source>
        <translation>una columna %1.%2, que oculta la clave de fila</translation>
    </message>
    <message>
        <source>a generated column %1.%2, which no save can write</source>
        <translation>una columna generada %1.%2, que ningún guardado puede escribir</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>contiene un salto de línea</translation>
    </message>
    <message>
        <source>the shop on %1</source>
        <translation>la tienda en %1</translation>
    </message>
    <message>
        <source>The value is taken: another row holds it already (%1).</source>
        <translation>El valor está ocupado: otra fila ya lo tiene (%1).</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>No llegó respuesta de %1 a tiempo, y el programa abandonó la conexión mientras se guardaba: se guardó entero o nada. Mire la lista antes de guardar de nuevo.</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing of this save was stored. Save again when the server is back.</source>
        <translation>No llegó respuesta de %1 a tiempo, y el programa abandonó la conexión; no se guardó nada de este guardado. Guarde de nuevo cuando vuelva el servidor.</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing was read or saved. Try again when the server is back.</source>
        <translation>No llegó respuesta de %1 a tiempo, y el programa abandonó la conexión; no se leyó ni se guardó nada. Inténtelo de nuevo cuando vuelva el servidor.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing was read or saved. Try again when the server is back.</source>
        <translation>Se perdió la conexión con %1; no se leyó ni se guardó nada. Inténtelo de nuevo cuando vuelva el servidor.</translation>
    </message>
    <message>
        <source>%1 stored the save, but its standby server did not confirm it: it may be lost if this server fails now. Look at the list before you save it again.</source>
        <translation>%1 guardó, pero su servidor de reserva no lo confirmó: puede perderse si este servidor falla ahora. Mire la lista antes de guardar de nuevo.</translation>
    </message>
    <message>
        <source>gives &quot;offline days&quot; as %1, not a whole number of days from 0 to 3650</source>
        <translation>da «offline days» como %1, no un número entero de días de 0 a 3650</translation>
    </message>
</context>
<context>
    <name>EntryScreens</name>
    <message>
        <source>The total of that price and quantity is too large</source>
        <translation>El total de ese precio y esa cantidad es demasiado grande</translation>
    </message>
    <message>
        <source>The field name cannot be left empty. Please enter the name</source>
        <translation>El campo nombre no puede quedar vacío. Escriba el nombre</translation>
    </message>
    <message>
        <source>The field address cannot be left empty. Please enter the address</source>
        <translation>El campo dirección no puede quedar vacío. Escriba la dirección</translation>
    </message>
    <message>
        <source>The field qualification cannot be left empty. Please enter the qualification</source>
        <translation>El campo titulación no puede quedar vacío. Escriba la titulación</translation>
    </message>
    <message>
        <source>The field Courese ID cannot be left empty. Please select the course</source>
        <translation>El campo ID del curso no puede quedar vacío. Elija el curso</translation>
    </message>
    <message>
        <source>The field age cannot be left empty. Please enter the age</source>
        <translation>El campo edad no puede quedar vacío. Escriba la edad</translation>
    </message>
    <message>
        <source>The Course Description not given.</source>
        <translation>Falta la descripción del curso.</translation>
    </message>
    <message>
        <source>Please Enter the Counceller Name</source>
        <translation>Escriba el nombre del consejero</translation>
    </message>
    <message>
        <source>Please enter the fees.</source>
        <translation>Escriba las tasas.</translation>
    </message>
    <message>
        <source>Please enter the Quantity atleast 0</source>
        <translation>Escriba la cantidad, como mínimo 0</translation>
    </message>
    <message>
        <source>The Item Detail has submitted. Press Escape to exit.</source>
        <translation>El artículo se ha guardado. Pulse Escape para salir.</translation>
    </message>
    <message>
        <source>Serial Number %1 was taken meanwhile. Press SAVE to save the item as %2.</source>
        <translation>El número %1 se asignó entretanto. GUARDAR guarda el artículo con el %2.</translation>
    </message>
    <message>
        <source>THAT ITEM IS NOT AVIALABLE</source>
        <translation>ESE ARTÍCULO NO EXISTE</translation>
    </message>
    <message>
        <source>item qty updated</source>
        <translation>cantidad del artículo actualizada</translation>
    </message>
    <message>
        <source>Sorry Not Enough Stock </source>
        <translation>Lo sentimos, no hay existencias suficientes </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Quantity , At least 0 is must </source>
        <translation>Escriba la cantidad del artículo, como mínimo 0 </translation>
    </message>
    <message>
        <source>The item was changed by another program while the sale was made; nothing was saved. Save again.</source>
        <translation>Otro programa cambió el artículo durante la venta; no se guardó nada. Guarde de nuevo.</translation>
    </message>
</context>
<context>
    <name>Expensedetails</name>
    <message>
        <source>Expense Master Details</source>
        <translation>Listado de gastos</translation>
    </message>
    <message>
        <source>Date  is </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source> Date</source>
        <translation> Fecha</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Importe total</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Exportar a CSV...</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Exporting %1 rows to %2 ...</source>
        <translation>Exportando %1 filas a %2 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The list was closed while it was exported; %1 was not written.</source>
        <translation>La lista se cerró durante la exportación; %1 no se escribió.</translation>
    </message>
</context>
<context>
    <name>Itemdetails</name>
    <message>
        <source>Item Master Details</source>
        <translation>Listado de artículos</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Artículo: </translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de orden</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>Norma blanco</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>Norma rojo</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>Norma S.P.</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>Norma Delux</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Update itemmaster: itemname = %1, groupname = %2</source>
        <translation>Modificación de itemmaster: itemname = %1, groupname = %2</translation>
    </message>
    <message>
        <source>; serial_no = %1</source>
        <translation>; serial_no = %1</translation>
    </message>
    <message>
        <source>The record has updated. Press escape to exit</source>
        <translation>El registro se ha modificado. Pulse Escape para salir</translation>
    </message>
    <message>
        <source>The record has deleted. Press escape to exit</source>
        <translation>El registro se ha borrado. Pulse Escape para salir</translation>
    </message>
    <message>
        <source>Item %1 was changed by another till or screen after it was shown here, so nothing was saved. It now reads: %2. The boxes you did not change show it now; press Update again to save your changes over it.</source>
        <translation>El artículo %1 se modificó en otra caja o en otra pantalla después de mostrarse aquí, así que no se guardó nada. Ahora contiene: %2. Las casillas que usted no cambió lo muestran ahora; pulse «Modificar» de nuevo para guardar sus cambios encima.</translation>
    </message>
</context>
<context>
    <name>Itementry</name>
    <message>
        <source>ITEM MASTER</source>
        <translation>ARTÍCULOS</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de orden</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>Norma blanco</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>Norma rojo</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>Norma S.P.</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>Norma Delux</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Please Enter the Item Name</source>
        <translation>Escriba el nombre del artículo</translation>
    </message>
    <message>
        <source>Please Enter the Item Code No</source>
        <translation>Escriba el código del artículo</translation>
    </message>
    <message>
        <source>Please Enter the Item Group</source>
        <translation>Escriba el grupo del artículo</translation>
    </message>
    <message>
        <source>Please Enter the Item Size for exp. 18&apos;&apos;X12&apos;&apos;</source>
        <translation>Escriba el tamaño del artículo, p. ej. 18&apos;&apos;X12&apos;&apos;</translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s White Colour Standred </source>
        <translation>Escriba la norma de color blanco del artículo </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Red Colour Standred </source>
        <translation>Escriba la norma de color rojo del artículo </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s S.P. Colour Standred </source>
        <translation>Escriba la norma de color S.P. del artículo </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Delux Colour Standred </source>
        <translation>Escriba la norma de color Delux del artículo </translation>
    </message>
</context>
<context>
    <name>LineScreen</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Item &apos;s Name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Importe total</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Delear&apos;s Name</source>
        <translation>Proveedor</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Add New Item</source>
        <translation>Nuevo artículo</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD NEW ITEM </source>
        <translation>HAGA CLIC AQUÍ PARA DAR DE ALTA UN ARTÍCULO </translation>
    </message>
    <message>
        <source>Sale Item</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>CLICK HERE TO SALE NEW ITEM </source>
        <translation>HAGA CLIC AQUÍ PARA VENDER UN ARTÍCULO </translation>
    </message>
    <message>
        <source>Purchase Item</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>CLICK HERE TO PURCHASE NEW ITEM </source>
        <translation>HAGA CLIC AQUÍ PARA COMPRAR UN ARTÍCULO </translation>
    </message>
    <message>
        <source>Daily Expense</source>
        <translation>Gasto diario</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD EXPENSE DETAILS </source>
        <translation>HAGA CLIC AQUÍ PARA ANOTAR UN GASTO </translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Listados</translation>
    </message>
    <message>
        <source>CLICK HERE TO VIEW ALL DETAILS</source>
        <translation>HAGA CLIC AQUÍ PARA VER TODOS LOS LISTADOS</translation>
    </message>
    <message>
        <source>Make A New Bill</source>
        <translation>Facturar</translation>
    </message>
    <message>
        <source>CLICK HERE TO MAKE NEW BILL AND SALE ITEM </source>
        <translation>HAGA CLIC AQUÍ PARA UNA NUEVA FACTURA CON VENTA </translation>
    </message>
    <message>
        <source>Do you want to exit(Y/N)?</source>
        <translation>¿Desea salir? (Y/N)</translation>
    </message>
</context>
<context>
    <name>Purchaseentry</name>
    <message>
        <source>PURCHASE MASTER</source>
        <translation>COMPRA</translation>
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
        <translation>Reposición</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Quantity Less Than</source>
        <translation>Cantidad menor que</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>Pulse Retroceso para volver</translation>
    </message>
</context>
<context>
    <name>Saledetails</name>
    <message>
        <source>Sale Master Details</source>
        <translation>Listado de ventas</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Artículo: </translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation>Fecha de venta</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Importe total</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total general</translation>
    </message>
</context>
<context>
    <name>Saleentry</name>
    <message>
        <source>SALE MASTER</source>
        <translation>VENTA</translation>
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
        <translation>Un error inesperado interrumpió este paso.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The shop&apos;s server is back: every save kept on this till has been sent to it.</source>
        <translation>El servidor de la tienda ha vuelto: todo lo conservado en esta caja se ha enviado.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached, so this save is kept on this till; it is sent when the server is back. Saves waiting to be sent: %1.</source>
        <translation>No se puede contactar con el servidor de la tienda, así que este guardado se conserva en esta caja; se enviará cuando el servidor vuelva. Guardados a la espera de envío: %1.</translation>
    </message>
    <message>
        <source>The first of them could not be sent yet: %1</source>
        <translation>El primero de ellos aún no se ha podido enviar: %1</translation>
    </message>
</context>
<context>
    <name>Till</name>
    <message>
        <source>The shop&apos;s server cannot be reached. While it is away, only users who have logged in on this till before can log in.</source>
        <translation>No se puede contactar con el servidor de la tienda. Mientras no esté, solo pueden iniciar sesión los usuarios que ya la iniciaron antes en esta caja.</translation>
    </message>
    <message>
        <source>New items are added on the shop&apos;s server, which cannot be reached now; nothing was saved. Sales, purchases, bill lines and expenses are kept on this till until the server is back.</source>
        <translation>Los artículos nuevos se añaden en el servidor de la tienda, que ahora no responde; no se guardó nada. Las ventas, compras, líneas de factura y gastos se conservan en esta caja hasta que vuelva el servidor.</translation>
    </message>
    <message>
        <source>Items are changed and deleted on the shop&apos;s server, which cannot be reached now; nothing was changed.</source>
        <translation>Los artículos se cambian y se borran en el servidor de la tienda, que ahora no responde; no se cambió nada.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached; this list is shown again when it is back. What this till sells meanwhile is kept on it.</source>
        <translation>No se puede contactar con el servidor de la tienda; esta lista se mostrará de nuevo cuando vuelva. Lo que esta caja venda mientras tanto se conserva en ella.</translation>
    </message>
    <message>
        <source>This till has never read the shop from its server, so it holds nothing to sell from until the server is back.</source>
        <translation>Esta caja nunca ha leído la tienda de su servidor, así que no tiene nada con que vender hasta que vuelva el servidor.</translation>
    </message>
    <message>
        <source>This till cannot keep its saves: %1</source>
        <translation>Esta caja no puede conservar sus guardados: %1</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached.</source>
        <translation>No se puede contactar con el servidor de la tienda.</translation>
    </message>
    <message>
        <source>The shop lets its tills sell only while the server answers (offline days = 0 in %1).</source>
        <translation>Las cajas solo venden mientras el servidor responde (offline days = 0 en %1).</translation>
    </message>
    <message>
        <source>What this till holds of the shop was read from the server on %1, more than %2 days ago (offline days in %3): it sells again when the server is back.</source>
        <translation>Lo que esta caja tiene de la tienda se leyó del servidor el %1, hace más de %2 días (offline days en %3): volverá a vender cuando vuelva el servidor.</translation>
    </message>
    <message>
        <source>The file %1 is not this till&apos;s own file; it was left as it is. Move it out of the folder: the till makes its file anew when it next reaches the shop&apos;s server.</source>
        <translation>El archivo %1 no es el archivo propio de esta caja; se ha dejado como estaba. Sáquelo de la carpeta: la caja creará su archivo de nuevo la próxima vez que contacte con el servidor de la tienda.</translation>
    </message>
    <message>
        <source>The till&apos;s own file %1 could not be made (%2).</source>
        <translation>No se pudo crear el archivo propio de la caja %1 (%2).</translation>
    </message>
</context>
<context>
    <name>ViewAllDetails</name>
    <message>
        <source>Item Stock Detail</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>Item Master Details</source>
        <translation>Listado de artículos</translation>
    </message>
    <message>
        <source>Sale Detail</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Item Sale Master Details</source>
        <translation>Listado de ventas</translation>
    </message>
    <message>
        <source>Purchase Detail</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Item Purchase Master Details</source>
        <translation>Listado de compras</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Reposición</translation>
    </message>
    <message>
        <source>Item Reorder Level Details</source>
        <translation>Artículos bajo un nivel de existencias</translation>
    </message>
    <message>
        <source>Expense Detail</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Item Daily Expense Details</source>
        <translation>Listado de gastos diarios</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Ovra Present</source>
        <translation>Ovra presenta</translation>
    </message>
    <message>
        <source>Tarvello Automation System</source>
        <translation>Tarvello Automation System</translation>
    </message>
    <message>
        <source>Version : 1.01</source>
        <translation>Versión : 1.01</translation>
    </message>
    <message>
        <source>Platform : Microsoft Windows</source>
        <translation>Plataforma : Microsoft Windows</translation>
    </message>
    <message>
        <source>Company  : Ovra Education</source>
        <translation>Empresa  : Ovra Education</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You are welcome to Brevan Automation System</source>
        <translation>Bienvenido a Brevan Automation System</translation>
    </message>
    <message>
        <source>Invalid UserName/Password. Login denied</source>
        <translation>Usuario o contraseña no válidos. Acceso denegado</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>No existe el idioma %1; el programa habla %2.</translation>
    </message>
</context>
<context>
    <name>purchasedetails</name>
    <message>
        <source>Purchase Master Details</source>
        <translation>Listado de compras</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>Artículo: </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Dealer Name</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Importe total</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total general</translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>A &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation>Guardar el informe como archivo PDF</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>Cerrar el informe</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>No se pudo guardar el informe como %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Ancho de página</translation>
    </message>
</context>
<context>
    <name>tarvello-admin</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>No existe el idioma %1; el programa habla %2.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>the password was not written into %1; put it in libpq&apos;s password file (~/.pgpass, readable by its owner only) of every user who runs the program.</source>
        <translation>la contraseña no se escribió en %1; póngala en el archivo de contraseñas de libpq (~/.pgpass, legible solo por su dueño) de cada usuario que use el programa.</translation>
    </message>
    <message>
        <source>stopped; nothing was changed.</source>
        <translation>detenido; no se cambió nada.</translation>
    </message>
    <message>
        <source>Created the shop&apos;s tables on %1; %2 names it.</source>
        <translation>Se crearon las tablas de la tienda en %1; %2 lo nombra.</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>Se creó %1.</translation>
    </message>
    <message>
        <source>The program in %1 now works on the shop on %2.</source>
        <translation>El programa de %1 trabaja ahora con la tienda de %2.</translation>
    </message>
    <message>
        <source>Copying the shop to the server</source>
        <translation>Copiando la tienda al servidor</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>The move of the shop to %1 that was stopped had been stored on the server whole; %2 now names it. The database file is kept as it was.</source>
        <translation>El traslado detenido de la tienda a %1 se había guardado entero en el servidor; %2 lo nombra ahora. El archivo de la base de datos se conserva como estaba.</translation>
    </message>
    <message>
        <source>Copied every row of the shop to %1; %2 names it. The database file is kept as it was.</source>
        <translation>Se copiaron todas las filas de la tienda a %1; %2 lo nombra. El archivo de la base de datos se conserva como estaba.</translation>
    </message>
    <message>
        <source>Removed the user %1.</source>
        <translation>Se eliminó el usuario %1.</translation>
    </message>
    <message>
        <source>The user %1 already exists; use passwd to change the password.</source>
        <translation>El usuario %1 ya existe; cambie la contraseña con passwd.</translation>
    </message>
    <message>
        <source>Added the user %1.</source>
        <translation>Se añadió el usuario %1.</translation>
    </message>
    <message>
        <source>There is no user %1.</source>
        <translation>No existe el usuario %1.</translation>
    </message>
    <message>
        <source>Changed the password of %1.</source>
        <translation>Se cambió la contraseña de %1.</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin backup --help&apos; for its usage.</source>
        <translation>Ejecute &apos;tarvello-admin backup --help&apos; para ver su uso.</translation>
    </message>
    <message>
        <source>%1; the copy passed its check.</source>
        <translation>%1; la copia pasó su comprobación.</translation>
    </message>
    <message>
        <source>%1, but the copy would not restore: %2 restore takes only the program&apos;s own tables and columns: take what is named out of the database (it is not the program&apos;s), then back up again.</source>
        <translation>%1, pero la copia no se podría restaurar: %2 restore solo admite las tablas y columnas propias del programa: quite de la base de datos lo indicado (no es del programa) y vuelva a hacer la copia.</translation>
    </message>
    <message>
        <source>Copying the database</source>
        <translation>Copiando la base de datos</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>páginas</translation>
    </message>
    <message>
        <source>Backed up %1 into %2</source>
        <translation>Se copió %1 en %2</translation>
    </message>
    <message>
        <source>No old backup was removed.</source>
        <translation>No se eliminó ninguna copia antigua.</translation>
    </message>
    <message>
        <source>Removed the old backup %1.</source>
        <translation>Se eliminó la copia antigua %1.</translation>
    </message>
    <message>
        <source>backup takes either DEST or --into FOLDER.</source>
        <translation>backup admite DEST o --into FOLDER, no ambos.</translation>
    </message>
    <message>
        <source>--keep goes with --into FOLDER.</source>
        <translation>--keep va con --into FOLDER.</translation>
    </message>
    <message>
        <source>backup needs DEST or --into FOLDER.</source>
        <translation>backup necesita DEST o --into FOLDER.</translation>
    </message>
    <message>
        <source>Copying the backup</source>
        <translation>Copiando la copia de seguridad</translation>
    </message>
    <message>
        <source>Restored %1 as %2.</source>
        <translation>Se restauró %1 como %2.</translation>
    </message>
    <message>
        <source>The database it replaced is kept as %1.</source>
        <translation>La base de datos reemplazada se conserva como %1.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <translation>Se comprobó %1.</translation>
    </message>
    <message>
        <source>File: NOT CHECKED. %1</source>
        <translation>Archivo: NO COMPROBADO. %1</translation>
    </message>
    <message>
        <source>Server: every table can be read.</source>
        <translation>Servidor: todas las tablas se pueden leer.</translation>
    </message>
    <message>
        <source>File: sound (integrity check passed).</source>
        <translation>Archivo: sano (pasó la comprobación de integridad).</translation>
    </message>
    <message>
        <source>Server: SOME TABLES CANNOT BE READ:</source>
        <translation>Servidor: ALGUNAS TABLAS NO SE PUEDEN LEER:</translation>
    </message>
    <message>
        <source>File: DAMAGED. The integrity check found:</source>
        <translation>Archivo: DAÑADO. La comprobación de integridad encontró:</translation>
    </message>
    <message>
        <source>Tables: every table and column the program needs is there.</source>
        <translation>Tablas: están todas las tablas y columnas que el programa necesita.</translation>
    </message>
    <message>
        <source>Tables: NOT AS THE PROGRAM NEEDS THEM:</source>
        <translation>Tablas: NO ESTÁN COMO EL PROGRAMA LAS NECESITA:</translation>
    </message>
    <message>
        <source>Items: SOME SERIAL NUMBERS ARE HELD BY MORE THAN ONE ITEM; the item browser changes and deletes such items together (nothing was changed):</source>
        <translation>Artículos: ALGUNOS NÚMEROS DE ORDEN LOS TIENE MÁS DE UN ARTÍCULO; el listado de artículos cambia y borra esos artículos juntos (no se cambió nada):</translation>
    </message>
    <message>
        <source>The database is fit for the program.</source>
        <translation>La base de datos sirve para el programa.</translation>
    </message>
    <message>
        <source>The database is NOT fit for the program; restore a backup (tarvello-admin restore FILE).</source>
        <translation>La base de datos NO sirve para el programa; restaure una copia (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>The file %1 holds no items; nothing was imported.</source>
        <translation>El archivo %1 no tiene artículos; no se importó nada.</translation>
    </message>
    <message>
        <source>Imported %1 item into itemmaster, serial numbers %2 to %3.</source>
        <translation>Se importó %1 artículo en itemmaster, números de orden %2 a %3.</translation>
    </message>
    <message>
        <source>Imported %1 items into itemmaster, serial numbers %2 to %3.</source>
        <translation>Se importaron %1 artículos en itemmaster, números de orden %2 a %3.</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Escribiendo %1</translation>
    </message>
    <message>
        <source>Exported the table %1 into %2.</source>
        <translation>Se exportó la tabla %1 a %2.</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2).</source>
        <translation>Las pantallas de la tienda hablan %1 (%2).</translation>
    </message>
    <message>
        <source>there is no language %1; the program speaks %2.</source>
        <translation>no existe el idioma %1; el programa habla %2.</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2) from the program&apos;s next start; %3 holds it.</source>
        <translation>Las pantallas de la tienda hablan %1 (%2) desde el próximo inicio del programa; %3 lo guarda.</translation>
    </message>
    <message>
        <source>Server URI: </source>
        <translation>URI del servidor: </translation>
    </message>
    <message>
        <source>no server URI was given on standard input.</source>
        <translation>no se dio ninguna URI de servidor por la entrada estándar.</translation>
    </message>
    <message>
        <source>the server URI holds a password, which every user of this machine can read on the command line while the tool runs (ps); nothing was done. Give the URI without the password and put the password in libpq&apos;s password file (~/.pgpass, readable by its owner only), or give the URI on standard input: tarvello-admin %1 &lt; FILE (a file only you may read).</source>
        <translation>la URI del servidor lleva una contraseña, que cualquier usuario de esta máquina puede leer en la línea de órdenes mientras la herramienta se ejecuta (ps); no se hizo nada. Dé la URI sin la contraseña y ponga la contraseña en el archivo de contraseñas de libpq (~/.pgpass, legible solo por su dueño), o dé la URI por la entrada estándar: tarvello-admin %1 &lt; FILE (un archivo que solo usted pueda leer).</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin --help&apos; for the commands.</source>
        <translation>Ejecute &apos;tarvello-admin --help&apos; para ver las órdenes.</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>ningún argumento</translation>
    </message>
    <message>
        <source>one argument</source>
        <translation>un argumento</translation>
    </message>
    <message>
        <source>%1 arguments</source>
        <translation>%1 argumentos</translation>
    </message>
    <message>
        <source>at most %1 argument</source>
        <translation>como mucho %1 argumento</translation>
    </message>
    <message>
        <source>no command was given.</source>
        <translation>no se dio ninguna orden.</translation>
    </message>
    <message>
        <source>unknown command %1.</source>
        <translation>orden desconocida %1.</translation>
    </message>
    <message>
        <source>--keep needs a whole number of at least 1.</source>
        <translation>--keep necesita un número entero de al menos 1.</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <translation>%1 admite %2.</translation>
    </message>
    <message>
        <source>%1 needs %2 URI.</source>
        <translation>%1 necesita %2 URI.</translation>
    </message>
    <message>
        <source>init was given two folders.</source>
        <translation>init recibió dos carpetas.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1: %2 de %3 %4 (%5 %)</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>no password was given.</source>
        <translation>no se dio ninguna contraseña.</translation>
    </message>
    <message>
        <source>Password again: </source>
        <translation>Repita la contraseña: </translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>las dos contraseñas son distintas; no se cambió nada.</translation>
    </message>
    <message>
        <source>the Turkish rule (Turkish and Azerbaijani: I with ı, İ with i)</source>
        <translation>la regla turca (turco y azerbaiyano: I con ı, İ con i)</translation>
    </message>
    <message>
        <source>the general rule (I with i; İ and ı apart)</source>
        <translation>la regla general (I con i; İ y ı aparte)</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1.</source>
        <translation>La tienda compara sus textos sin distinguir mayúsculas y minúsculas según %1.</translation>
    </message>
    <message>
        <source>the rule is general, turkish or azerbaijani, not %1.
Run &apos;tarvello-admin case-rule --help&apos; for its usage.</source>
        <translation>la regla es general, turkish o azerbaijani, no %1.
Ejecute &apos;tarvello-admin case-rule --help&apos; para ver su uso.</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1 from now on, on every till.</source>
        <translation>La tienda compara desde ahora sus textos sin distinguir mayúsculas y minúsculas según %1, en cada caja.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valor</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>no se puede leer la línea de órdenes</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>números</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>fechas</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>No file can be made in the folder %1 (%2).</source>
        <translation>No se puede crear ningún archivo en la carpeta %1 (%2).</translation>
    </message>
    <message>
        <source>The work file %1 could not be locked.</source>
        <translation>No se pudo bloquear el archivo de trabajo %1.</translation>
    </message>
    <message>
        <source>The copy of %1 into %2 failed (%3).</source>
        <translation>Falló la copia de %1 en %2 (%3).</translation>
    </message>
    <message>
        <source>The copy %1 failed its check (%2).</source>
        <translation>La copia %1 no pasó su comprobación (%2).</translation>
    </message>
    <message>
        <source>The file %1 could not be named %2 (%3).</source>
        <translation>No se pudo renombrar el archivo %1 como %2 (%3).</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program and try again. Nothing was restored.</source>
        <translation>El programa está usando la base de datos %1; cierre el programa e inténtelo de nuevo. No se restauró nada.</translation>
    </message>
    <message>
        <source> Nothing was restored.</source>
        <translation> No se restauró nada.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read, and its journal %1-wal holds changes. Move both away and try again. Nothing was restored.</source>
        <translation>No se puede leer la base de datos %1, y su diario %1-wal tiene cambios. Mueva ambos a otro sitio e inténtelo de nuevo. No se restauró nada.</translation>
    </message>
    <message>
        <source>The journal of the database %1 could not be ended. Nothing was restored.</source>
        <translation>No se pudo cerrar el diario de la base de datos %1. No se restauró nada.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>No se pudo copiar %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2).</source>
        <translation>No se pudo copiar %1 (%2).</translation>
    </message>
    <message>
        <source>The old database %1 could not be kept as %2%3. Nothing was restored.</source>
        <translation>No se pudo conservar la base de datos antigua %1 como %2%3. No se restauró nada.</translation>
    </message>
    <message>
        <source>%1 is a folder; name the backup file, such as %2.</source>
        <translation>%1 es una carpeta; indique el archivo de la copia, por ejemplo %2.</translation>
    </message>
    <message>
        <source>The file %1 already exists and was left as it is; give --force to replace it.</source>
        <translation>El archivo %1 ya existe y se dejó como estaba; indique --force para reemplazarlo.</translation>
    </message>
    <message>
        <source>The backup could not be named %1.</source>
        <translation>No se pudo dar a la copia el nombre %1.</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>La copia</translation>
    </message>
    <message>
        <source>nothing was restored.</source>
        <translation>no se restauró nada.</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>El archivo de base de datos</translation>
    </message>
    <message>
        <source>nothing was restored. Move it out of the folder and restore again.</source>
        <translation>no se restauró nada. Sáquelo de la carpeta y restaure de nuevo.</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>No se encontró la copia %1.</translation>
    </message>
    <message>
        <source>%1 is the database itself.</source>
        <translation>%1 es la propia base de datos.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is no database (%2). Nothing was restored.</source>
        <translation>El archivo %1 está dañado o no es una base de datos (%2). No se restauró nada.</translation>
    </message>
    <message>
        <source>The file %1 is not a database of this program: %2 Nothing was restored.</source>
        <translation>El archivo %1 no es una base de datos de este programa: %2 No se restauró nada.</translation>
    </message>
    <message>
        <source>The journal %1-wal lies in the folder without its database; move it away and try again. Nothing was restored.</source>
        <translation>El diario %1-wal está en la carpeta sin su base de datos; muévalo a otro sitio e inténtelo de nuevo. No se restauró nada.</translation>
    </message>
    <message>
        <source>The table %1 is not one of the program&apos;s.</source>
        <translation>La tabla %1 no es una de las del programa.</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes, and it keeps its values unique: a save that repeats one would be refused.</source>
        <translation>El índice %1 de la tabla %2 no es de los que crea la herramienta de configuración, y mantiene sus valores únicos: se rechazaría un guardado que repita uno.</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes; it only speeds up reading, is harmless and was left as it is.</source>
        <translation>El índice %1 de la tabla %2 no es de los que crea la herramienta de configuración; solo acelera la lectura, es inofensivo y se dejó como estaba.</translation>
    </message>
    <message>
        <source>The table %1 has a UNIQUE or PRIMARY KEY column of its own.</source>
        <translation>La tabla %1 tiene una columna UNIQUE o PRIMARY KEY propia.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Falta la tabla %1.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>La tabla %1 no tiene la columna %2.</translation>
    </message>
    <message>
        <source>The column %1.%2 is made for %3; the program keeps %4 in it.</source>
        <translation>La columna %1.%2 está hecha para %3; el programa guarda en ella %4.</translation>
    </message>
    <message>
        <source>The table %1 has a column %2 that is not the program&apos;s.</source>
        <translation>La tabla %1 tiene una columna %2 que no es del programa.</translation>
    </message>
    <message>
        <source>The file holds %1.</source>
        <translation>El archivo contiene %1.</translation>
    </message>
    <message>
        <source>The check gave no answer.</source>
        <translation>La comprobación no dio respuesta.</translation>
    </message>
    <message>
        <source> The file was not found damaged.</source>
        <translation> No se halló ningún daño en el archivo.</translation>
    </message>
    <message>
        <source>This user may not read the file %1. Run check as the shop&apos;s user (who owns the file) or as root. The file was not found damaged.</source>
        <translation>Este usuario no puede leer el archivo %1. Ejecute check como el usuario de la tienda (dueño del archivo) o como root. No se halló ningún daño en el archivo.</translation>
    </message>
    <message>
        <source>This user may not write in the folder %1, and SQLite must make the small file %2-shm there to read the database. Run check as the shop&apos;s user (who owns the folder) or as root. The file was not found damaged.</source>
        <translation>Este usuario no puede escribir en la carpeta %1, y SQLite debe crear allí el pequeño archivo %2-shm para leer la base de datos. Ejecute check como el usuario de la tienda (dueño de la carpeta) o como root. No se halló ningún daño en el archivo.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, and reading the database needs a little room beside it (%2-shm). Free some room on that disk and run check again. The file was not found damaged.</source>
        <translation>El disco que contiene %1 está lleno, y leer la base de datos necesita algo de espacio a su lado (%2-shm). Libere espacio en ese disco y ejecute check de nuevo. No se halló ningún daño en el archivo.</translation>
    </message>
    <message>
        <source>The file %1 was not found.</source>
        <translation>No se encontró el archivo %1.</translation>
    </message>
    <message>
        <source>it was not checked, and nothing was read or changed.</source>
        <translation>no se comprobó, y no se leyó ni cambió nada.</translation>
    </message>
    <message>
        <source>The shop on %1 is in use by %2 other program(s); close the program on every till and try again. Nothing was restored.</source>
        <translation>La tienda en %1 la usan %2 programa(s) más; cierre el programa en cada caja e inténtelo de nuevo. No se restauró nada.</translation>
    </message>
    <message>
        <source>On %1 there is already the table %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>En %1 ya está la tabla %2; se dejó como estaba. Use &apos;tarvello-admin connect URI&apos; para usar la tienda que contiene.</translation>
    </message>
    <message>
        <source>On %1 there is already the tables %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>En %1 ya están las tablas %2; se dejaron como estaban. Use &apos;tarvello-admin connect URI&apos; para usar la tienda que contiene.</translation>
    </message>
    <message>
        <source>The server URI cannot be read (%1).</source>
        <translation>No se puede leer la URI del servidor (%1).</translation>
    </message>
    <message>
        <source>The table %1 has no column %2, the key by which the program changes its rows: every save of it would fail.</source>
        <translation>La tabla %1 no tiene la columna %2, la clave con la que el programa cambia sus filas: todo guardado en ella fallaría.</translation>
    </message>
    <message>
        <source>The table Bill is %1, not the view of each till&apos;s own lines (%2) that the set-up tool makes: the tills would print and empty each other&apos;s bills.</source>
        <translation>La tabla Bill es %1, no la vista de las líneas propias de cada caja (%2) que crea la herramienta de configuración: las cajas imprimirían y vaciarían las facturas unas de otras.</translation>
    </message>
    <message>
        <source>a table of its own</source>
        <translation>una tabla propia</translation>
    </message>
    <message>
        <source>a view of another making</source>
        <translation>una vista hecha por otro</translation>
    </message>
    <message>
        <source>The table %1 has a trigger %2, which runs statements of its own.</source>
        <translation>La tabla %1 tiene un disparador %2, que ejecuta sentencias propias.</translation>
    </message>
    <message>
        <source>The table %1 has a rule %2, which changes what statements on it do.</source>
        <translation>La tabla %1 tiene una regla %2, que cambia lo que hacen las sentencias sobre ella.</translation>
    </message>
    <message>
        <source>The folder %1 already holds %2; it was left as it is.</source>
        <translation>La carpeta %1 ya contiene %2; se dejó como estaba.</translation>
    </message>
    <message>
        <source>The folder %1 holds the shop&apos;s database file %2; move it to the server with &apos;tarvello-admin migrate --to-server URI&apos; instead.</source>
        <translation>La carpeta %1 contiene el archivo de base de datos %2 de la tienda; en su lugar, trasládelo al servidor con &apos;tarvello-admin migrate --to-server URI&apos;.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 does not reach the shop through it: %3</source>
        <translation>Se escribió %1, pero el programa de %2 no llega a la tienda con él: %3</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 works on %3, not on the shop on %4.</source>
        <translation>Se escribió %1, pero el programa de %2 trabaja con %3, no con la tienda en %4.</translation>
    </message>
    <message>
        <source>The password could not be taken out of the server URI; nothing was written. Put it in libpq&apos;s password file.</source>
        <translation>No se pudo quitar la contraseña de la URI del servidor; no se escribió nada. Póngala en el archivo de contraseñas de libpq.</translation>
    </message>
    <message>
        <source>%1 could not be named %2 (%3).</source>
        <translation>No se pudo renombrar %1 como %2 (%3).</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended; end it first with &apos;tarvello-admin migrate --to-server&apos; and that server. Nothing was copied.</source>
        <translation>El traslado de la tienda a %1 se detuvo antes de terminar; termínelo primero con &apos;tarvello-admin migrate --to-server&apos; y ese servidor. No se copió nada.</translation>
    </message>
    <message>
        <source>holds the control character U+0000, which the server cannot keep</source>
        <translation>contiene el carácter de control U+0000, que el servidor no puede guardar</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no date (the server takes YYYY-MM-DD)</source>
        <translation>contiene &quot;%1&quot;, que no es una fecha (el servidor admite YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no number</source>
        <translation>contiene &quot;%1&quot;, que no es un número</translation>
    </message>
    <message>
        <source>The table %1 %2 Nothing was copied, and the database file is as it was: correct that row in the file (or restore a backup), then migrate again.</source>
        <translation>Tabla %1: %2 No se copió nada, y el archivo de base de datos está como estaba: corrija esa fila en el archivo (o restaure una copia) y vuelva a ejecutar migrate.</translation>
    </message>
    <message>
        <source>%1 holds no shop: the table %2 is missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>%1 no contiene ninguna tienda: falta la tabla %2. Cree una con &apos;tarvello-admin init --server URI&apos;.</translation>
    </message>
    <message>
        <source>%1 holds no shop: the tables %2 are missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>%1 no contiene ninguna tienda: faltan las tablas %2. Cree una con &apos;tarvello-admin init --server URI&apos;.</translation>
    </message>
    <message>
        <source>%1 holds a shop the program cannot work on: %2 Nothing was written. Make the shop anew on an empty database with &apos;tarvello-admin init --server URI&apos; and restore a backup into it.</source>
        <translation>%1 contiene una tienda con la que el programa no puede trabajar: %2 No se escribió nada. Cree la tienda de nuevo en una base de datos vacía con &apos;tarvello-admin init --server URI&apos; y restaure en ella una copia.</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was copied.</source>
        <translation>El programa está usando la base de datos %1; cierre el programa (cada pantalla que trabaje con este archivo) e inténtelo de nuevo. No se copió nada.</translation>
    </message>
    <message>
        <source>could not be copied in its rows %1 to %2 (in the order they were saved): %3</source>
        <translation>No se pudieron copiar sus filas %1 a %2 (en el orden en que se guardaron): %3</translation>
    </message>
    <message>
        <source>in its row %1 (in the order the rows were saved), column %2, %3</source>
        <translation>Su fila %1 (en el orden en que se guardaron las filas), columna %2, %3</translation>
    </message>
    <message>
        <source> Run &apos;tarvello-admin migrate --to-server&apos; with that server again: it ends the move when the server stored it, or makes it anew.</source>
        <translation> Ejecute de nuevo &apos;tarvello-admin migrate --to-server&apos; con ese servidor: termina el traslado si el servidor lo guardó, o lo rehace.</translation>
    </message>
    <message>
        <source>%1 is already there; it was left as it is.</source>
        <translation>%1 ya existe; se dejó como estaba.</translation>
    </message>
    <message>
        <source>The file %1 could not be made (%2).</source>
        <translation>No se pudo crear el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The password is empty; a user needs a password to log in. Nothing was changed.</source>
        <translation>La contraseña está vacía; un usuario necesita una contraseña para entrar. No se cambió nada.</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was changed.</source>
        <translation>El programa está usando la base de datos %1; cierre el programa (cada pantalla que trabaje con este archivo) e inténtelo de nuevo. No se cambió nada.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>it was not opened.</source>
        <translation>no se abrió.</translation>
    </message>
    <message>
        <source>The file %1 could not be written to its disk.</source>
        <translation>No se pudo escribir el archivo %1 en su disco.</translation>
    </message>
    <message>
        <source>The folder %1 could not be written to its disk.</source>
        <translation>No se pudo escribir la carpeta %1 en su disco.</translation>
    </message>
    <message>
        <source>The backup %1 is new; the old backup %2 could not be removed.</source>
        <translation>La copia %1 es nueva; no se pudo eliminar la copia antigua %2.</translation>
    </message>
    <message>
        <source>The program has no table &quot;%1&quot;; its tables are %2.</source>
        <translation>El programa no tiene la tabla &quot;%1&quot;; sus tablas son %2.</translation>
    </message>
    <message>
        <source>%1 is a folder; name the CSV file.</source>
        <translation>%1 es una carpeta; indique el archivo CSV.</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>el nombre del artículo</translation>
    </message>
    <message>
        <source>the group</source>
        <translation>el grupo</translation>
    </message>
    <message>
        <source>the code</source>
        <translation>el código</translation>
    </message>
    <message>
        <source>the size</source>
        <translation>el tamaño</translation>
    </message>
    <message>
        <source>the white standard</source>
        <translation>el estándar blanco</translation>
    </message>
    <message>
        <source>the red standard</source>
        <translation>el estándar rojo</translation>
    </message>
    <message>
        <source>the S.P. standard</source>
        <translation>el estándar S.P.</translation>
    </message>
    <message>
        <source>the delux standard</source>
        <translation>el estándar delux</translation>
    </message>
    <message>
        <source>the quantity</source>
        <translation>la cantidad</translation>
    </message>
    <message>
        <source>%1, line 1: %2 Nothing was imported.</source>
        <translation>%1, línea 1: %2 No se importó nada.</translation>
    </message>
    <message>
        <source>the heading names serial_no, but the serial numbers are given by the tool; remove that column.</source>
        <translation>la cabecera nombra serial_no, pero los números de orden los da la herramienta; quite esa columna.</translation>
    </message>
    <message>
        <source>the heading names %1, which is no column of itemmaster; its columns are %2.</source>
        <translation>la cabecera nombra %1, que no es una columna de itemmaster; sus columnas son %2.</translation>
    </message>
    <message>
        <source>an empty column</source>
        <translation>una columna vacía</translation>
    </message>
    <message>
        <source>the heading names %1 twice.</source>
        <translation>la cabecera nombra %1 dos veces.</translation>
    </message>
    <message>
        <source>the heading names no column %1.</source>
        <translation>la cabecera no nombra la columna %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>No se puede leer el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>%1, %2 Nothing was imported.</source>
        <translation>%1, %2 No se importó nada.</translation>
    </message>
    <message>
        <source>The file %1 is empty; its first line must name the columns.</source>
        <translation>El archivo %1 está vacío; su primera línea debe nombrar las columnas.</translation>
    </message>
    <message>
        <source>it has more fields than the heading names</source>
        <translation>tiene más campos de los que nombra la cabecera</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; no es un número</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>línea %1: %2.</translation>
    </message>
    <message>
        <source>and %1 more lines.</source>
        <translation>y %1 líneas más.</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
  %2</source>
        <translation>No se importó nada de %1:
  %2</translation>
    </message>
    <message>
        <source>%1 holds the control character U+%2 at character %3</source>
        <translation>%1 contiene el carácter de control U+%2 en el carácter %3</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; the item entry screen takes at most %3</source>
        <translation>%1 tiene %2 caracteres; la pantalla de alta de artículos admite como mucho %3</translation>
    </message>
    <message>
        <source>%1 %2 is below zero</source>
        <translation>%1 %2 es menor que cero</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a language</source>
        <translation>un idioma</translation>
    </message>
    <message>
        <source>a server URI</source>
        <translation>una URI de servidor</translation>
    </message>
    <message>
        <source>The shop lives in %1; only a till of a shop on a server keeps saves of its own.</source>
        <translation>La tienda está en %1; solo una caja de una tienda en un servidor guarda registros propios.</translation>
    </message>
    <message>
        <source>Nothing waits on this till (%1) to be sent.</source>
        <translation>Nada espera en esta caja (%1) para enviarse.</translation>
    </message>
    <message>
        <source>No till has sent saves it kept to %1.</source>
        <translation>Ninguna caja ha enviado a %1 registros guardados.</translation>
    </message>
    <message>
        <source>Sent to %1 from the tills&apos; own files:</source>
        <translation>Enviado a %1 desde los archivos propios de las cajas:</translation>
    </message>
    <message>
        <source>Sold while the server was away beyond the stock it had (the goods have left the shop: count the shelf and correct the stock in the item browser):</source>
        <translation>Vendido más allá del stock de entonces mientras el servidor no estaba (la mercancía ya salió de la tienda: cuente el estante y corrija el stock en la lista de artículos):</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 save, in the order they were made:</source>
        <translation>Esperando en esta caja (%1) para enviarse: %2 registro, en el orden en que se hizo:</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 saves, in the order they were made:</source>
        <translation>Esperando en esta caja (%1) para enviarse: %2 registros, en el orden en que se hicieron:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>y %1 más.</translation>
    </message>
    <message>
        <source>The first of them could not be sent when last tried: %1</source>
        <translation>El primero no se pudo enviar en el último intento: %1</translation>
    </message>
    <message>
        <source>%1 sold %2 (kept %3, sent %4): stock %5 to %6%7</source>
        <translation>%1 vendió %2 (guardado %3, enviado %4): stock de %5 a %6%7</translation>
    </message>
    <message>
        <source>, BEYOND THE STOCK</source>
        <translation>, MÁS ALLÁ DEL STOCK</translation>
    </message>
    <message>
        <source>and %1 more sales.</source>
        <translation>y %1 ventas más.</translation>
    </message>
    <message>
        <source>%1: %2 save, the last on %3</source>
        <translation>%1: %2 registro, el último el %3</translation>
    </message>
    <message>
        <source>%1: %2 saves, the last on %3</source>
        <translation>%1: %2 registros, el último el %3</translation>
    </message>
    <message>
        <source>bill line</source>
        <translation>línea de factura</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>venta</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>compra</translation>
    </message>
    <message>
        <source>expense</source>
        <translation>gasto</translation>
    </message>
    <message>
        <source>new bill</source>
        <translation>factura nueva</translation>
    </message>
    <message>
        <source>save</source>
        <translation>registro</translation>
    </message>
    <message>
        <source> of %1: %2</source>
        <translation> de %1: %2</translation>
    </message>
    <message>
        <source> of %1 x %2 (%3), %4</source>
        <translation> de %1 x %2 (%3), %4</translation>
    </message>
</context>
</TS>
