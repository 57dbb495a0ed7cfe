<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CCursorStatsPanel</name>
    <message>
        <source>N°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope /s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurements of the ticked bursts between the two cursors (the whole burst on the side of a cursor that is off); the slope is that of the least-squares line, in the burst&apos;s unit per second.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgCommentaire</name>
    <message>
        <source>Enter comment for this test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgCompteurEtalonnage</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2500 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2500 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgConnexion</name>
    <message>
        <source>%1 (not present)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgEntetePied</name>
    <message>
        <source>Enter the text you want to be printed in each section.
Use the buttons in order to insert the page number, date, hour or file name at the cursor position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgEtalonnage</name>
    <message>
        <source>PT100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2500 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2500 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save adjust point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit and control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain and Offset calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last adjustment date :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True value of the connected resistance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements average:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New calculated value :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eeprom Value :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true value is not a number. Type the temperature applied to the PT100 input, then save the point again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true value must be a number greater than 0. Type the value of the connected resistance, then save the point again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurements average is 0 or not a number: nothing was sent to the instrument. Check the connections and launch the measurements again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the measurements average is 0 or not a number. Launch the measurements again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PT100 input needs its first point. Save a first point, then measure the second one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both PT100 points have the same measured value. Measure the second point at another temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gain and offset cannot be calculated: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgLectureMemoire</name>
    <message>
        <source>Read &amp;selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read &amp;all objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;all objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memories :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument&apos;s memory directory is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument memory holds no object: there is nothing to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument memory could not be listed, so there is nothing to read.
Check the instrument and its connection, then choose Read memories... again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgMeas</name>
    <message>
        <source>5 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 500 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 500 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Measurement value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgParamImp</name>
    <message>
        <source>Selected object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Header...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customized Footer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print  Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  when all colums are selected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages after the table with the tests, measures, errors, crossed thresholds, minimum, maximum, mean, standard deviation and span of each object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgProgrammation</name>
    <message>
        <source>No Inductive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto no Inductive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 500 mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 500 Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mOhm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beeper :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance value for a definite temperature display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User input value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured by PT100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper        Alpha =    3.93 e-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aluminium    Alpha =    4.03 e-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other,          Alpha =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display resistance value at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient temperature :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming sent to the instrument</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: it is not a %2 document, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGraphFrame</name>
    <message>
        <source> - Graph</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGraphView</name>
    <message>
        <source>Statistics between the cursors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a cursor to move it; Ctrl+drag zooms into a rectangle, Shift+drag moves the view, the wheel zooms; right click or Esc shows everything; the arrows, Home and End move the cursor last set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInstrumentSession</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKelvane</name>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected from the instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to the %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QX50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QX6x family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
This is a %2 document, and Kelvane runs for the %3.

Switch to the %2 and start Kelvane again with this document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvane could not be started again. It will run for the %1 from its next start; start it and open %2 again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX50Commands</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commen&amp;t...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX50Document</name>
    <message>
        <source>Reading the instrument memory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object %1, test %2 of %3
%4 tests read, %5 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument memory changed since it was listed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 object was read completely. Do you want to keep it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 objects were read completely. Do you want to keep them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Reading stopped at object %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX50ListView</name>
    <message>
        <source>Measurement error %1: the instrument could not measure and stored its error code instead of a value. The thresholds were not checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold 1 crossed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold 2 crossed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both thresholds crossed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No threshold crossed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No threshold active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Err: the test&apos;s data hold a code or value this field cannot show (an unknown range, type or metal, or a threshold too wide for its unit). The data are kept as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commen&amp;t...	Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no QX50 tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QX50 tests on the clipboard are damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX50StatsPanel</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossed 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossed 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossed 1 and Crossed 2 count the tests whose threshold 1 or 2 is on and was crossed; the figures are those of the tests with a measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No object selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX50TreeView</name>
    <message>
        <source>, 1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 tests of this object are measurement errors (&quot;Err&quot; in the Measure column): the instrument could not measure them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX6xCommands</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX6xDoc</name>
    <message>
        <source>Reading the bursts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading burst %1 of %2 (Burst %3)
%4 of %5 measurements read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 burst erased from the instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bursts erased from the instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document was closed during the reading: the bursts read are not kept, and no burst has been erased from the instrument memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 bursts read; reading cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 burst read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bursts read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device went away: its cable or USB adapter was unplugged. %1 of %2 bursts read are kept in the document, and none was erased. Plug the instrument in again and connect with Instrument &gt; Connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading was cancelled: no burst has been erased from the instrument memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document holding the bursts read is not saved, so no burst has been erased from the instrument memory.
Save the document, then erase the bursts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 burst read and erased from the instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bursts read, %2 erased from the instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument&apos;s burst memory is erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to memory %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 configurations sent to the instrument&apos;s memories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 configuration read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 configurations read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to the instrument</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX6xFrame</name>
    <message>
        <source>Folders cannot nest more than %1 deep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that you want to delete these %1 elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that you want to delete folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that you want to delete configuration &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that you want to delete burst &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the statistics of the measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be used. Check it, then print again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQX6xListView</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>instrument: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectStatistics</name>
    <message>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is not a QX50 document: only .d50 documents print from the command line. Open it and print it from its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved.
%2

Choose another folder or name in the dialog that follows, or Cancel there to keep the document open as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the document: its file holds Western European characters only (Windows-1252). The text was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;graph as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the graph as a PNG image, an SVG drawing or a PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started. Check that it is switched on and set up, or print to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up on this system. Set one up in the system&apos;s printer settings, or open the document and print it to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document holds no tests: there is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number.
Type a number, with &quot;%3&quot; as the decimal separator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value of %3 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QX50Print</name>
    <message>
        <source> Tests Meas. Errors Cr.1 Cr.2      Min      Max     Mean      Std dev         Span Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>Burst</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
