<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BIll</name>
    <message>
        <source>The bill cannot be shown.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Billentry</name>
    <message>
        <source>BILL MASTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Bill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>NO CURRENT RECORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grand total is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyExpense</name>
    <message>
        <source>Please Enter the DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the AMOUNT IN RS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the EXPENSE DETIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Expense Detail has submitted. Press Escape to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAILY EXPENSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryScreens</name>
    <message>
        <source>The total of that price and quantity is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field name cannot be left empty. Please enter the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field address cannot be left empty. Please enter the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field qualification cannot be left empty. Please enter the qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field Courese ID cannot be left empty. Please select the course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field age cannot be left empty. Please enter the age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Course Description not given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Counceller Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the fees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the Quantity atleast 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Item Detail has submitted. Press Escape to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number %1 was taken meanwhile. Press SAVE to save the item as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THAT ITEM IS NOT AVIALABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item qty updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry Not Enough Stock </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Quantity , At least 0 is must </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item was changed by another program while the sale was made; nothing was saved. Save again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Expensedetails</name>
    <message>
        <source>Expense Master Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date  is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1 rows to %2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was closed while it was exported; %1 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Itemdetails</name>
    <message>
        <source>Item Master Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update itemmaster: itemname = %1, groupname = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; serial_no = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record has updated. Press escape to exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record has deleted. Press escape to exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Itementry</name>
    <message>
        <source>ITEM MASTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item Code No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item Size for exp. 18&apos;&apos;X12&apos;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s White Colour Standred </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Red Colour Standred </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s S.P. Colour Standred </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Delux Colour Standred </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineScreen</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item &apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delear&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Add New Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD NEW ITEM </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK HERE TO SALE NEW ITEM </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK HERE TO PURCHASE NEW ITEM </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD EXPENSE DETAILS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK HERE TO VIEW ALL DETAILS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make A New Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK HERE TO MAKE NEW BILL AND SALE ITEM </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to exit(Y/N)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Purchaseentry</name>
    <message>
        <source>PURCHASE MASTER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reorder</name>
    <message>
        <source>Reorder Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity Less Than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Saledetails</name>
    <message>
        <source>Sale Master Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Saleentry</name>
    <message>
        <source>SALE MASTER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>Tarvello Automation System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovra  Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error ended this step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewAllDetails</name>
    <message>
        <source>Item Stock Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Master Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Sale Master Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Purchase Master Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Reorder Level Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Daily Expense Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Ovra Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvello Automation System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : 1.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform : Microsoft Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company  : Ovra Education</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are welcome to Brevan Automation System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid UserName/Password. Login denied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>purchasedetails</name>
    <message>
        <source>Purchase Master Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
