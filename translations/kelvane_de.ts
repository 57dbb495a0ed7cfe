<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BurstStatistics</name>
    <message>
        <source>instrument: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>The stored measurements give another figure than the instrument sent, beyond the decimals it showed: some measurements may have been lost or changed.</source>
        <translation>Die gespeicherten Messwerte ergeben einen anderen Wert als den vom Gerät gesendeten, über dessen angezeigte Nachkommastellen hinaus: Einige Messwerte sind möglicherweise verloren gegangen oder verändert worden.</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistik:</translation>
    </message>
    <message>
        <source>of the stored measurements</source>
        <translation>der gespeicherten Messwerte</translation>
    </message>
    <message>
        <source>Counted:</source>
        <translation>Gezählt:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Standardabweichung:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Spannweite:</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Messreihe</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kelvane Exploitation software</source>
        <translation>Über die Auswertesoftware Kelvane</translation>
    </message>
    <message>
        <source>Exploitation software for microhmmeters QX50, QX61,QX62, QX63  et QX64</source>
        <translation>Auswertesoftware für die Mikroohmmeter QX50, QX61, QX62, QX63 und QX64</translation>
    </message>
    <message>
        <source>About the instrument...</source>
        <translation>Über das Gerät...</translation>
    </message>
</context>
<context>
    <name>CBurstList</name>
    <message>
        <source>Bursts of the graph</source>
        <translation>Messreihen der Grafik</translation>
    </message>
</context>
<context>
    <name>CConfigEmettreQX62_QX64</name>
    <message>
        <source>Emettre les configurations à l&apos;instrument</source>
        <translation>Konfigurationen an das Gerät senden</translation>
    </message>
    <message>
        <source>Configuration n°%1 :</source>
        <translation>Konfiguration Nr. %1:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CConfigQX6X</name>
    <message>
        <source>Configuration &apos;%1&apos;</source>
        <translation>Konfiguration „%1“</translation>
    </message>
    <message>
        <source>Current / Range</source>
        <translation>Strom / Bereich</translation>
    </message>
    <message>
        <source>Measurement cycle / Memory</source>
        <translation>Messzyklus / Speicher</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>The 10A current cannot be established continuously.

The CONTINUOUS Mode will be replaced by PULSED</source>
        <translation>Der Strom von 10A kann nicht dauerhaft fließen.

Der Modus KONTINUIERLICH wird durch GEPULST ersetzt</translation>
    </message>
</context>
<context>
    <name>CCursorStatsPanel</name>
    <message>
        <source>N°</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Messreihe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Slope /s</source>
        <translation>Steigung /s</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>The measurements of the ticked bursts between the two cursors (the whole burst on the side of a cursor that is off); the slope is that of the least-squares line, in the burst&apos;s unit per second.</source>
        <translation>Die Messwerte der angehakten Messreihen zwischen den beiden Cursorn (auf der Seite eines ausgeschalteten Cursors die ganze Messreihe); die Steigung ist die der Ausgleichsgeraden, in der Einheit der Messreihe pro Sekunde.</translation>
    </message>
    <message>
        <source>Statistics between the cursors</source>
        <translation>Statistik zwischen den Cursorn</translation>
    </message>
</context>
<context>
    <name>CDlgCommentaire</name>
    <message>
        <source>Enter comment for this test:</source>
        <translation>Kommentar zu diesem Test eingeben:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CDlgCompteurEtalonnage</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Adjustment counters</source>
        <translation>Justierzähler</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation>5 mOhm</translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation>25 mOhm</translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation>250 mOhm</translation>
    </message>
    <message>
        <source>2500 mOhm</source>
        <translation>2500 mOhm</translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation>25 Ohm</translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation>250 Ohm</translation>
    </message>
    <message>
        <source>2500 Ohm</source>
        <translation>2500 Ohm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CDlgConnexion</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (nicht vorhanden)</translation>
    </message>
    <message>
        <source>serial no. %1</source>
        <translation>Seriennr. %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>The serial device behind this port</source>
        <translation>Die serielle Gerätedatei hinter dieser Schnittstelle</translation>
    </message>
    <message>
        <source>device path, e.g. /dev/ttyUSB0</source>
        <translation>Gerätepfad, z. B. /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>List the serial devices again</source>
        <translation>Serielle Gerätedateien neu auflisten</translation>
    </message>
    <message>
        <source>Serial port:</source>
        <translation>Schnittstelle:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerätedatei:</translation>
    </message>
    <message>
        <source>Communication speed : (Bauds)</source>
        <translation>Übertragungsrate: (Baud)</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Serielle Gerätedatei</translation>
    </message>
</context>
<context>
    <name>CDlgEntetePied</name>
    <message>
        <source>Enter the text you want to be printed in each section.
Use the buttons in order to insert the page number, date, hour or file name at the cursor position</source>
        <translation>Geben Sie den Text ein, der in jedem Abschnitt gedruckt werden soll.
Mit den Schaltflächen fügen Sie Seitenzahl, Datum, Uhrzeit oder Dateinamen an der Cursorposition ein</translation>
    </message>
    <message>
        <source>Inserts %1</source>
        <translation>Fügt %1 ein</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Left: Section :</source>
        <translation>Linker Abschnitt:</translation>
    </message>
    <message>
        <source>Central Section :</source>
        <translation>Mittlerer Abschnitt:</translation>
    </message>
    <message>
        <source>Right Section :</source>
        <translation>Rechter Abschnitt:</translation>
    </message>
</context>
<context>
    <name>CDlgEtalonnage</name>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation>5 mOhm</translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation>25 mOhm</translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation>250 mOhm</translation>
    </message>
    <message>
        <source>2500 mOhm</source>
        <translation>2500 mOhm</translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation>25 Ohm</translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation>250 Ohm</translation>
    </message>
    <message>
        <source>2500 Ohm</source>
        <translation>2500 Ohm</translation>
    </message>
    <message>
        <source>Launch measurements</source>
        <translation>Messungen starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save adjust point</source>
        <translation>Justierpunkt speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit and control</source>
        <translation>Beenden und prüfen</translation>
    </message>
    <message>
        <source>Gain and Offset calculation</source>
        <translation>Verstärkung und Offset berechnen</translation>
    </message>
    <message>
        <source>Counter...</source>
        <translation>Zähler...</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justierung</translation>
    </message>
    <message>
        <source>Serial number :</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Last adjustment date :</source>
        <translation>Letzte Justierung am:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>True value of the connected resistance:</source>
        <translation>Wahrer Wert des angeschlossenen Widerstands:</translation>
    </message>
    <message>
        <source>Measurements number </source>
        <translation>Anzahl Messungen </translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Measurements average:</source>
        <translation>Mittelwert der Messungen:</translation>
    </message>
    <message>
        <source>New calculated value :</source>
        <translation>Neuer berechneter Wert:</translation>
    </message>
    <message>
        <source>Eeprom Value :</source>
        <translation>EEPROM-Wert:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Verstärkung:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>The true value is not a number. Type the temperature applied to the PT100 input, then save the point again.</source>
        <translation>Der wahre Wert ist keine Zahl. Geben Sie die Temperatur am PT100-Eingang ein und speichern Sie den Punkt erneut.</translation>
    </message>
    <message>
        <source>The true value must be a number greater than 0. Type the value of the connected resistance, then save the point again.</source>
        <translation>Der wahre Wert muss eine Zahl größer als 0 sein. Geben Sie den Wert des angeschlossenen Widerstands ein und speichern Sie den Punkt erneut.</translation>
    </message>
    <message>
        <source>The measurements average is 0 or not a number: nothing was sent to the instrument. Check the connections and launch the measurements again.</source>
        <translation>Der Mittelwert der Messungen ist 0 oder keine Zahl: Es wurde nichts an das Gerät gesendet. Prüfen Sie die Anschlüsse und starten Sie die Messungen erneut.</translation>
    </message>
    <message>
        <source>the measurements average is 0 or not a number. Launch the measurements again.</source>
        <translation>der Mittelwert der Messungen ist 0 oder keine Zahl. Starten Sie die Messungen erneut.</translation>
    </message>
    <message>
        <source>the PT100 input needs its first point. Save a first point, then measure the second one.</source>
        <translation>für den PT100-Eingang fehlt der erste Punkt. Speichern Sie einen ersten Punkt und messen Sie dann den zweiten.</translation>
    </message>
    <message>
        <source>both PT100 points have the same measured value. Measure the second point at another temperature.</source>
        <translation>beide PT100-Punkte haben denselben Messwert. Messen Sie den zweiten Punkt bei einer anderen Temperatur.</translation>
    </message>
    <message>
        <source>The gain and offset cannot be calculated: %1</source>
        <translation>Verstärkung und Offset können nicht berechnet werden: %1</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>New calculated gain</source>
        <translation>Neu berechnete Verstärkung</translation>
    </message>
    <message>
        <source>Gain in the EEPROM</source>
        <translation>Verstärkung im EEPROM</translation>
    </message>
    <message>
        <source>New calculated offset</source>
        <translation>Neu berechneter Offset</translation>
    </message>
    <message>
        <source>Offset in the EEPROM</source>
        <translation>Offset im EEPROM</translation>
    </message>
</context>
<context>
    <name>CDlgFileNew</name>
    <message>
        <source>New document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>Read QX50 memories </source>
        <translation>QX50-Speicher lesen </translation>
    </message>
    <message>
        <source>Create an empty document</source>
        <translation>Leeres Dokument erstellen</translation>
    </message>
    <message>
        <source>Reading the instrument memory</source>
        <translation>Lesen des Gerätespeichers</translation>
    </message>
    <message>
        <source>QX50 documents</source>
        <translation>QX50-Dokumente</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> are not part of this version of Kelvane.</source>
        <translation>: in dieser Version von Kelvane nicht enthalten.</translation>
    </message>
</context>
<context>
    <name>CDlgIdentification</name>
    <message>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation>Code eingeben:</translation>
    </message>
</context>
<context>
    <name>CDlgInstrChoix</name>
    <message>
        <source>Do not ask in the future</source>
        <translation>Künftig nicht mehr fragen</translation>
    </message>
    <message>
        <source>Select the instrument</source>
        <translation>Gerät auswählen</translation>
    </message>
</context>
<context>
    <name>CDlgLectureMemoire</name>
    <message>
        <source>Read &amp;selected objects</source>
        <translation>Ausge&amp;wählte Objekte lesen</translation>
    </message>
    <message>
        <source>Read &amp;all objects</source>
        <translation>A&amp;lle Objekte lesen</translation>
    </message>
    <message>
        <source>Delete &amp;selected objects</source>
        <translation>Ausge&amp;wählte Objekte löschen</translation>
    </message>
    <message>
        <source>Delete &amp;all objects</source>
        <translation>A&amp;lle Objekte löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Memory used:</source>
        <translation>Speicherbelegung:</translation>
    </message>
    <message>
        <source>Memories :</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory directory is not valid.</source>
        <translation>Das Speicherverzeichnis des Geräts ist ungültig.</translation>
    </message>
    <message>
        <source>The instrument memory holds no object: there is nothing to read.</source>
        <translation>Der Gerätespeicher enthält kein Objekt: Es gibt nichts zu lesen.</translation>
    </message>
    <message>
        <source>The instrument memory could not be listed, so there is nothing to read.
Check the instrument and its connection, then choose Read memories... again.</source>
        <translation>Der Gerätespeicher konnte nicht aufgelistet werden, es gibt also nichts zu lesen.
Prüfen Sie das Gerät und seine Verbindung und wählen Sie dann erneut „Speicher lesen...“.</translation>
    </message>
    <message>
        <source>Obj %1</source>
        <translation>Obj. %1</translation>
    </message>
</context>
<context>
    <name>CDlgMeas</name>
    <message>
        <source>5 mOhm</source>
        <translation>5 mOhm</translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation>25 mOhm</translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation>250 mOhm</translation>
    </message>
    <message>
        <source>2 500 mOhm</source>
        <translation>2 500 mOhm</translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation>25 Ohm</translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation>250 Ohm</translation>
    </message>
    <message>
        <source>2 500 Ohm</source>
        <translation>2 500 Ohm</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>&amp;Measurement value:</source>
        <translation>&amp;Messwert:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CDlgMenuDemarrage</name>
    <message>
        <source>Do not display this dialog box in future</source>
        <translation>Dieses Dialogfeld künftig nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Read QX50 memories</source>
        <translation>QX50-Speicher lesen</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Vorhandenes Dokument öffnen</translation>
    </message>
</context>
<context>
    <name>CDlgOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kelvane.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Kelvane.</translation>
    </message>
</context>
<context>
    <name>CDlgParamImp</name>
    <message>
        <source>Selected object</source>
        <translation>Ausgewähltes Objekt</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>Alle Objekte</translation>
    </message>
    <message>
        <source>All columns</source>
        <translation>Alle Spalten</translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation>Statistik der Objekte</translation>
    </message>
    <message>
        <source>Customize Header...</source>
        <translation>Kopfzeile anpassen...</translation>
    </message>
    <message>
        <source>Customized Footer...</source>
        <translation>Fußzeile anpassen...</translation>
    </message>
    <message>
        <source>Print  Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>  when all colums are selected)</source>
        <translation>  wenn alle Spalten ausgewählt sind)</translation>
    </message>
    <message>
        <source>Pages after the table with the tests, measures, errors, crossed thresholds, minimum, maximum, mean, standard deviation and span of each object</source>
        <translation>Seiten nach der Tabelle mit Tests, Messwerten, Fehlern, überschrittenen Schwellen, Minimum, Maximum, Mittelwert, Standardabweichung und Spannweite jedes Objekts</translation>
    </message>
    <message>
        <source> Object / Test Number</source>
        <translation> Objekt-/Testnummer</translation>
    </message>
    <message>
        <source> Measurement Value</source>
        <translation> Messwert</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Einheit</translation>
    </message>
    <message>
        <source>Measurement Type </source>
        <translation>Messart </translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>Schwelle 1</translation>
    </message>
    <message>
        <source>Threshold 2</source>
        <translation>Schwelle 2</translation>
    </message>
    <message>
        <source>Reference Temperature </source>
        <translation>Bezugstemperatur </translation>
    </message>
    <message>
        <source>Ambiente Temperature </source>
        <translation>Umgebungstemperatur </translation>
    </message>
    <message>
        <source>Measured / Manual input Temperature</source>
        <translation>Temperatur gemessen / eingegeben</translation>
    </message>
    <message>
        <source>Metal type</source>
        <translation>Metallart</translation>
    </message>
    <message>
        <source>Metal Alpha Value</source>
        <translation>Alpha-Wert des Metalls</translation>
    </message>
    <message>
        <source>Comment(Only 16 characters are printed</source>
        <translation>Kommentar (nur 16 Zeichen werden gedruckt</translation>
    </message>
</context>
<context>
    <name>CDlgProgrammation</name>
    <message>
        <source>No Inductive</source>
        <translation>Nicht induktiv</translation>
    </message>
    <message>
        <source>Inductive</source>
        <translation>Induktiv</translation>
    </message>
    <message>
        <source>Auto no Inductive</source>
        <translation>Auto nicht induktiv</translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation>5 mOhm</translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation>25 mOhm</translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation>250 mOhm</translation>
    </message>
    <message>
        <source>2 500 mOhm</source>
        <translation>2 500 mOhm</translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation>25 Ohm</translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation>250 Ohm</translation>
    </message>
    <message>
        <source>2 500 Ohm</source>
        <translation>2 500 Ohm</translation>
    </message>
    <message>
        <source>Lock programming</source>
        <translation>Programmierung sperren</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Messart</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Threshold &amp;1</source>
        <translation>Schwelle &amp;1</translation>
    </message>
    <message>
        <source>Threshold &amp;2</source>
        <translation>Schwelle &amp;2</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>mOhm</source>
        <translation>mOhm</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Way :</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Beeper :</source>
        <translation>Signalton:</translation>
    </message>
    <message>
        <source>Resistance value for a definite temperature display</source>
        <translation>Anzeige des Widerstands bei einer festen Temperatur</translation>
    </message>
    <message>
        <source>User input value</source>
        <translation>Eingegebener Wert</translation>
    </message>
    <message>
        <source>Measured by PT100</source>
        <translation>Mit PT100 gemessen</translation>
    </message>
    <message>
        <source>Copper        Alpha =    3.93 e-3</source>
        <translation>Kupfer          Alpha =    3,93 e-3</translation>
    </message>
    <message>
        <source>Aluminium    Alpha =    4.03 e-3</source>
        <translation>Aluminium    Alpha =    4,03 e-3</translation>
    </message>
    <message>
        <source>Other,          Alpha =</source>
        <translation>Anderes,       Alpha =</translation>
    </message>
    <message>
        <source>Display resistance value at:</source>
        <translation>Widerstand anzeigen bei:</translation>
    </message>
    <message>
        <source>Ambient temperature :</source>
        <translation>Umgebungstemperatur:</translation>
    </message>
    <message>
        <source>Metal :</source>
        <translation>Metall:</translation>
    </message>
    <message>
        <source>e-3</source>
        <translation>e-3</translation>
    </message>
    <message>
        <source>Programming sent to the instrument</source>
        <translation>Programmierung an das Gerät gesendet</translation>
    </message>
    <message>
        <source>Threshold 1 value</source>
        <translation>Wert der Schwelle 1</translation>
    </message>
    <message>
        <source>Threshold 2 value</source>
        <translation>Wert der Schwelle 2</translation>
    </message>
    <message>
        <source>Temperature the resistance is shown at</source>
        <translation>Temperatur, bei der der Widerstand angezeigt wird</translation>
    </message>
    <message>
        <source>Ambient temperature entered by the user</source>
        <translation>Vom Benutzer eingegebene Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Alpha coefficient of the other metal</source>
        <translation>Alpha-Koeffizient des anderen Metalls</translation>
    </message>
</context>
<context>
    <name>CDlgSelBursts</name>
    <message>
        <source>Salves mémorisées dans l&apos;instrument</source>
        <translation>Im Gerät gespeicherte Messreihen</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Messreihe</translation>
    </message>
    <message>
        <source>Mesurements count</source>
        <translation>Anzahl Messungen</translation>
    </message>
    <message>
        <source>Measurement current</source>
        <translation>Messstrom</translation>
    </message>
    <message>
        <source>Burst %1</source>
        <translation>Messreihe %1</translation>
    </message>
    <message>
        <source>Lire les salves sélectionnées sans les effacer de la mémoire de l&apos;instrument</source>
        <translation>Ausgewählte Messreihen lesen, ohne sie im Gerätespeicher zu löschen</translation>
    </message>
    <message>
        <source>Lire les salves sélectionnées et les effacer de la mémoire de l&apos;instrument</source>
        <translation>Ausgewählte Messreihen lesen und im Gerätespeicher löschen</translation>
    </message>
    <message>
        <source>Effacer les salves sélectionnées sans les lire</source>
        <translation>Ausgewählte Messreihen löschen, ohne sie zu lesen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bursts in the instrument memory</source>
        <translation>Messreihen im Gerätespeicher</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1
This is not a kind of document that Kelvane can open in this mode.

Kelvane opens QX50 documents (.d50) when it runs for the QX50, and QX6x documents (.qx6) when it runs for a QX6x model. File &gt; Instrument selection... changes the instrument for the next start.</source>
        <translation>%1
Diese Art von Dokument kann Kelvane in diesem Modus nicht öffnen.

Kelvane öffnet QX50-Dokumente (.d50), wenn es für den QX50 läuft, und QX6x-Dokumente (.qx6), wenn es für ein QX6x-Modell läuft. Datei &gt; Geräteauswahl... ändert das Gerät für den nächsten Start.</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: it is not a %2 document, or it is damaged.</source>
        <translation>„%1“ kann nicht geöffnet werden: Es ist kein %2-Dokument oder es ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>CGraphFrame</name>
    <message>
        <source> - Graph</source>
        <translation> - Grafik</translation>
    </message>
</context>
<context>
    <name>CGraphView</name>
    <message>
        <source>Statistics between the cursors</source>
        <translation>Statistik zwischen den Cursorn</translation>
    </message>
    <message>
        <source>Drag a cursor to move it; Ctrl+drag zooms into a rectangle, Shift+drag moves the view, the wheel zooms; right click or Esc shows everything; the arrows, Home and End move the cursor last set</source>
        <translation>Cursor ziehen, um ihn zu verschieben; Strg+Ziehen zoomt in ein Rechteck, Umschalt+Ziehen verschiebt die Ansicht, das Mausrad zoomt; Rechtsklick oder Esc zeigt alles; die Pfeiltasten, Pos1 und Ende bewegen den zuletzt gesetzten Cursor</translation>
    </message>
    <message>
        <source>%1 is not plotted: its delay between measurements is not a positive number of seconds.</source>
        <translation>%1 wird nicht dargestellt: Die Pause zwischen den Messungen ist keine positive Anzahl Sekunden.</translation>
    </message>
    <message>
        <source>%1: 1 measurement that is not a number is not plotted.</source>
        <translation>%1: 1 Messwert, der keine Zahl ist, wird nicht dargestellt.</translation>
    </message>
    <message>
        <source>%1: %2 measurements that are not numbers are not plotted.</source>
        <translation>%1: %2 Messwerte, die keine Zahlen sind, werden nicht dargestellt.</translation>
    </message>
    <message>
        <source>Put the selected bursts on scale Y1</source>
        <translation>Ausgewählte Messreihen auf Skala Y1 legen</translation>
    </message>
    <message>
        <source>Put the selected bursts on scale Y2</source>
        <translation>Ausgewählte Messreihen auf Skala Y2 legen</translation>
    </message>
    <message>
        <source>Y scale</source>
        <translation>Y-Skala</translation>
    </message>
    <message>
        <source>Auto X</source>
        <translation>Auto X</translation>
    </message>
    <message>
        <source>Global View</source>
        <translation>Gesamtansicht</translation>
    </message>
    <message>
        <source>Connect points</source>
        <translation>Punkte verbinden</translation>
    </message>
    <message>
        <source>Display grid</source>
        <translation>Gitternetz anzeigen</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gebunden</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Minimum von %1</translation>
    </message>
    <message>
        <source>Maximum of %1</source>
        <translation>Maximum von %1</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/Max</translation>
    </message>
    <message>
        <source>Auto %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not a number.</source>
        <translation>das %1 „%2“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>the minimum is not below the maximum.</source>
        <translation>das Minimum liegt nicht unter dem Maximum.</translation>
    </message>
    <message>
        <source>the range is too small or too large to be drawn.</source>
        <translation>der Bereich ist zu klein oder zu groß zum Zeichnen.</translation>
    </message>
    <message>
        <source>Y%1 keeps its range: %2
Please type two numbers, the minimum below the maximum.</source>
        <translation>Y%1 behält seinen Bereich: %2
Bitte geben Sie zwei Zahlen ein, das Minimum unter dem Maximum.</translation>
    </message>
    <message>
        <source>The printer could not be used: nothing was printed.</source>
        <translation>Der Drucker konnte nicht verwendet werden: Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Grafik speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Curve of cursor %1</source>
        <translation>Kurve von Cursor %1</translation>
    </message>
    <message>
        <source>X of cursor %1</source>
        <translation>X von Cursor %1</translation>
    </message>
    <message>
        <source>Y of cursor %1</source>
        <translation>Y von Cursor %1</translation>
    </message>
    <message>
        <source>X from cursor 1 to cursor 2</source>
        <translation>X von Cursor 1 bis Cursor 2</translation>
    </message>
    <message>
        <source>Y from cursor 1 to cursor 2</source>
        <translation>Y von Cursor 1 bis Cursor 2</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kelvane Help</source>
        <translation>Kelvane-Hilfe</translation>
    </message>
</context>
<context>
    <name>CInstrumentSession</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>

The program &quot;%1&quot; (process %2) is using this device. Close it and connect again.</source>
        <translation>

Das Programm „%1“ (Prozess %2) verwendet diese Gerätedatei. Beenden Sie es und verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>

Another program is using this device. Close it and connect again.</source>
        <translation>

Ein anderes Programm verwendet diese Gerätedatei. Beenden Sie es und verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>

The device went away: its cable or USB adapter was unplugged. Plug it in again and connect.</source>
        <translation>

Das Gerät ist nicht mehr erreichbar: Sein Kabel oder USB-Adapter wurde abgezogen. Schließen Sie es wieder an und verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>

This device does not exist. Choose another device in the connection dialog.</source>
        <translation>

Diese Gerätedatei existiert nicht. Wählen Sie im Verbindungsdialog eine andere.</translation>
    </message>
    <message>
        <source>

This is not a serial device. Choose another device in the connection dialog.</source>
        <translation>

Dies ist keine serielle Gerätedatei. Wählen Sie im Verbindungsdialog eine andere.</translation>
    </message>
    <message>
        <source>Your user account may not use this serial device. On most systems serial devices belong to the group &quot;dialout&quot;: join it with
    sudo usermod -aG dialout $USER
then log out and in again.</source>
        <translation>Ihr Benutzerkonto darf diese serielle Gerätedatei nicht verwenden. Auf den meisten Systemen gehören serielle Gerätedateien zur Gruppe „dialout“: Treten Sie ihr bei mit
    sudo usermod -aG dialout $USER
und melden Sie sich dann ab und wieder an.</translation>
    </message>
</context>
<context>
    <name>CKelvane</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Disconnected from the instrument.</source>
        <translation>Verbindung zum Gerät getrennt.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>Connected to the %1 on %2.</source>
        <translation>Verbunden mit %1 an %2.</translation>
    </message>
    <message>
        <source>QX50</source>
        <translation>QX50</translation>
    </message>
    <message>
        <source>QX6x family</source>
        <translation>QX6x-Familie</translation>
    </message>
    <message>
        <source>%1
This is a %2 document, and Kelvane runs for the %3.

Switch to the %2 and start Kelvane again with this document?</source>
        <translation>%1
Dieses Dokument ist vom Typ %2, Kelvane läuft aber im Modus %3.

In den Modus %2 wechseln und Kelvane mit diesem Dokument neu starten?</translation>
    </message>
    <message>
        <source>Kelvane could not be started again. It will run for the %1 from its next start; start it and open %2 again.</source>
        <translation>Kelvane konnte nicht neu gestartet werden. Ab dem nächsten Start läuft es im Modus %1; starten Sie es und öffnen Sie %2 erneut.</translation>
    </message>
    <message>
        <source>

No serial port is chosen. Choose one of COM1 to COM8 in the connection dialog.</source>
        <translation>

Es ist keine serielle Schnittstelle gewählt. Wählen Sie im Verbindungsdialog eine von COM1 bis COM8.</translation>
    </message>
    <message>
        <source>

No line rate is chosen. Choose 4800, 9600 or 19200 baud in the connection dialog.</source>
        <translation>

Es ist keine Übertragungsrate gewählt. Wählen Sie im Verbindungsdialog 4800, 9600 oder 19200 Baud.</translation>
    </message>
    <message>
        <source>

%1: check that the instrument is switched on and connected to this device, and that its line rate is the one chosen (%2 baud).</source>
        <translation>

%1: Prüfen Sie, ob das Gerät eingeschaltet und an diese Gerätedatei angeschlossen ist und ob seine Übertragungsrate der gewählten entspricht (%2 Baud).</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Instrument selection...</source>
        <translation>Geräteauswahl...</translation>
    </message>
    <message>
        <source>Choose the instrument kind of the next start</source>
        <translation>Geräteart für den nächsten Start wählen</translation>
    </message>
    <message>
        <source>&amp;New...	Ctrl+N</source>
        <translation>&amp;Neu...	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Neues Dokument erstellen</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Öffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>&amp;Schließen	Ctrl+W</translation>
    </message>
    <message>
        <source>Close the active document window</source>
        <translation>Aktives Dokumentfenster schließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>S&amp;peichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Aktives Dokument speichern</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Aktives Dokument drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Beenden	Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert clipboard contents</source>
        <translation>Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Connect	Ctrl+I</source>
        <translation>&amp;Verbinden	Ctrl+I</translation>
    </message>
    <message>
        <source>Connect to the instrument</source>
        <translation>Mit dem Gerät verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect	Ctrl+K</source>
        <translation>&amp;Trennen	Ctrl+K</translation>
    </message>
    <message>
        <source>Disconnect from the instrument</source>
        <translation>Verbindung zum Gerät trennen</translation>
    </message>
    <message>
        <source>Program QX50...</source>
        <translation>QX50 programmieren...</translation>
    </message>
    <message>
        <source>Program the measuring set-up of the instrument</source>
        <translation>Messeinstellungen des Geräts programmieren</translation>
    </message>
    <message>
        <source>Adjustment...</source>
        <translation>Justierung...</translation>
    </message>
    <message>
        <source>Adjust the measuring ranges (access code)</source>
        <translation>Messbereiche justieren (Zugangscode)</translation>
    </message>
    <message>
        <source>Read memories...</source>
        <translation>Speicher lesen...</translation>
    </message>
    <message>
        <source>Read the objects stored in the instrument</source>
        <translation>Im Gerät gespeicherte Objekte lesen</translation>
    </message>
    <message>
        <source>Delete memories...</source>
        <translation>Speicher löschen...</translation>
    </message>
    <message>
        <source>Delete objects stored in the instrument</source>
        <translation>Im Gerät gespeicherte Objekte löschen</translation>
    </message>
    <message>
        <source>&amp;New window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Open another window on the active document</source>
        <translation>Weiteres Fenster für das aktive Dokument öffnen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>Arrange the document windows so that they overlap</source>
        <translation>Dokumentfenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>Neben&amp;einander</translation>
    </message>
    <message>
        <source>Arrange the document windows side by side</source>
        <translation>Dokumentfenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Ne&amp;xt Window	Ctrl+F6</source>
        <translation>Nä&amp;chstes Fenster	Ctrl+F6</translation>
    </message>
    <message>
        <source>Activate the next document window</source>
        <translation>Nächstes Dokumentfenster aktivieren</translation>
    </message>
    <message>
        <source>Pre&amp;vious Window	Ctrl+Shift+F6</source>
        <translation>&amp;Vorheriges Fenster	Ctrl+Shift+F6</translation>
    </message>
    <message>
        <source>Activate the previous document window</source>
        <translation>Vorheriges Dokumentfenster aktivieren</translation>
    </message>
    <message>
        <source>&amp;Tools Bar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Starting Assistant...</source>
        <translation>S&amp;tartassistent...</translation>
    </message>
    <message>
        <source>Show the start-up assistant</source>
        <translation>Startassistent anzeigen</translation>
    </message>
    <message>
        <source>&amp;Searches for help on..</source>
        <translation>Hilfe &amp;suchen...</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Benutzerhandbuch öffnen</translation>
    </message>
    <message>
        <source>About &amp;Kelvane...</source>
        <translation>&amp;Über Kelvane...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About ZARN</source>
        <translation>Über ZARN</translation>
    </message>
    <message>
        <source>About the maker of the instrument</source>
        <translation>Über den Hersteller des Geräts</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Hilfe	F1</translation>
    </message>
    <message>
        <source>Help on an item</source>
        <translation>Hilfe zu einem Element</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Sprache des Programms wählen</translation>
    </message>
</context>
<context>
    <name>CPropAlarQX6X</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>Limit %1</source>
        <translation>Grenzwert %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source> Value</source>
        <translation> Wert</translation>
    </message>
    <message>
        <source> Hysteresis</source>
        <translation> Hysterese</translation>
    </message>
</context>
<context>
    <name>CPropCurCalQX6X</name>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reference voltage:</source>
        <translation>Referenzspannung:</translation>
    </message>
    <message>
        <source>Reference resistance:</source>
        <translation>Referenzwiderstand:</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>Strommodus</translation>
    </message>
    <message>
        <source>Unit of the reference resistance</source>
        <translation>Einheit des Referenzwiderstands</translation>
    </message>
</context>
<context>
    <name>CPropDiversQX6X</name>
    <message>
        <source>R0 Value</source>
        <translation>R0-Wert</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source> Analog Output</source>
        <translation> Analogausgang</translation>
    </message>
    <message>
        <source>2.5V Output</source>
        <translation>2,5V-Ausgang</translation>
    </message>
    <message>
        <source>0V Output</source>
        <translation>0V-Ausgang</translation>
    </message>
    <message>
        <source>Ohm/km Display</source>
        <translation>Ohm/km-Anzeige</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Cable length:</source>
        <translation>Kabellänge:</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Strands count:</source>
        <translation>Anzahl Adern:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Relative Measurements:</source>
        <translation>Relativmessung:</translation>
    </message>
    <message>
        <source>Analog Limitation:</source>
        <translation>Analogbegrenzung:</translation>
    </message>
    <message>
        <source>Special Function:</source>
        <translation>Sonderfunktion:</translation>
    </message>
    <message>
        <source>R0 Value:</source>
        <translation>R0-Wert:</translation>
    </message>
    <message>
        <source>2.5V Output R =</source>
        <translation>2,5V-Ausgang R =</translation>
    </message>
    <message>
        <source>0V Output R =</source>
        <translation>0V-Ausgang R =</translation>
    </message>
</context>
<context>
    <name>CPropMemQX6X</name>
    <message>
        <source>no limit</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Measurements count:</source>
        <translation>Anzahl Messungen:</translation>
    </message>
    <message>
        <source>Delay after start:</source>
        <translation>Verzögerung nach Start:</translation>
    </message>
    <message>
        <source>Current settling time:</source>
        <translation>Einschwingzeit Strom:</translation>
    </message>
    <message>
        <source>Delay between measurements:</source>
        <translation>Pause zwischen Messungen:</translation>
    </message>
    <message>
        <source>Memory recording:</source>
        <translation>Speicheraufzeichnung:</translation>
    </message>
</context>
<context>
    <name>CPropTempQX6X</name>
    <message>
        <source>Ambiant temperature:</source>
        <translation>Umgebungstemperatur:</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Temperature coefficient:</source>
        <translation>Temperaturkoeffizient:</translation>
    </message>
    <message>
        <source>Rt Memory selection:</source>
        <translation>Auswahl Rt-Speicher:</translation>
    </message>
    <message>
        <source>Temperature compensation/ Heating Measurement:</source>
        <translation>Temperaturkompensation/ Erwärmungsmessung:</translation>
    </message>
    <message>
        <source>Measurement Period:</source>
        <translation>Messperiode:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
</context>
<context>
    <name>CQX50Commands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Commen&amp;t...</source>
        <translation>Ko&amp;mmentar...</translation>
    </message>
</context>
<context>
    <name>CQX50Document</name>
    <message>
        <source>Reading the instrument memory...</source>
        <translation>Gerätespeicher wird gelesen...</translation>
    </message>
    <message>
        <source>Object %1, test %2 of %3
%4 tests read, %5 left</source>
        <translation>Objekt %1, Test %2 von %3
%4 Tests gelesen, %5 übrig</translation>
    </message>
    <message>
        <source>The instrument memory changed since it was listed:
%1</source>
        <translation>Der Gerätespeicher hat sich seit dem Auflisten geändert:
%1</translation>
    </message>
    <message>
        <source>1 object was read completely. Do you want to keep it?</source>
        <translation>1 Objekt wurde vollständig gelesen. Möchten Sie es behalten?</translation>
    </message>
    <message>
        <source>%1 objects were read completely. Do you want to keep them?</source>
        <translation>%1 Objekte wurden vollständig gelesen. Möchten Sie sie behalten?</translation>
    </message>
    <message>
        <source>

Reading stopped at object %1.</source>
        <translation>

Das Lesen wurde bei Objekt %1 angehalten.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Lesen abgebrochen.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>CQX50ListView</name>
    <message>
        <source>Measurement error %1: the instrument could not measure and stored its error code instead of a value. The thresholds were not checked.</source>
        <translation>Messfehler %1: Das Gerät konnte nicht messen und hat statt eines Werts seinen Fehlercode gespeichert. Die Schwellen wurden nicht geprüft.</translation>
    </message>
    <message>
        <source>Threshold 1 crossed</source>
        <translation>Schwelle 1 überschritten</translation>
    </message>
    <message>
        <source>Threshold 2 crossed</source>
        <translation>Schwelle 2 überschritten</translation>
    </message>
    <message>
        <source>Both thresholds crossed</source>
        <translation>Beide Schwellen überschritten</translation>
    </message>
    <message>
        <source>No threshold crossed</source>
        <translation>Keine Schwelle überschritten</translation>
    </message>
    <message>
        <source>No threshold active</source>
        <translation>Keine Schwelle aktiv</translation>
    </message>
    <message>
        <source>Err: the test&apos;s data hold a code or value this field cannot show (an unknown range, type or metal, or a threshold too wide for its unit). The data are kept as they are.</source>
        <translation>Err: Die Daten des Tests enthalten einen Code oder Wert, den dieses Feld nicht anzeigen kann (unbekannter Bereich, Typ oder Metall oder eine Schwelle, die für ihre Einheit zu groß ist). Die Daten bleiben unverändert.</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Löschen	Del</translation>
    </message>
    <message>
        <source>Commen&amp;t...	Ctrl+T</source>
        <translation>Ko&amp;mmentar...	Ctrl+T</translation>
    </message>
    <message>
        <source>The clipboard holds no QX50 tests.</source>
        <translation>Die Zwischenablage enthält keine QX50-Tests.</translation>
    </message>
    <message>
        <source>The QX50 tests on the clipboard are damaged: %1</source>
        <translation>Die QX50-Tests in der Zwischenablage sind beschädigt: %1</translation>
    </message>
    <message>
        <source>Tests of the selected object</source>
        <translation>Tests des ausgewählten Objekts</translation>
    </message>
</context>
<context>
    <name>CQX50StatsPanel</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Crossed 1</source>
        <translation>Überschr. 1</translation>
    </message>
    <message>
        <source>Crossed 2</source>
        <translation>Überschr. 2</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spannweite</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Crossed 1 and Crossed 2 count the tests whose threshold 1 or 2 is on and was crossed; the figures are those of the tests with a measure.</source>
        <translation>Überschr. 1 und Überschr. 2 zählen die Tests, deren Schwelle 1 bzw. 2 aktiv ist und überschritten wurde; die Kennwerte gelten für die Tests mit Messwert.</translation>
    </message>
    <message>
        <source>Whole document</source>
        <translation>Gesamtes Dokument</translation>
    </message>
    <message>
        <source>No object selected</source>
        <translation>Kein Objekt ausgewählt</translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation>Statistik der Objekte</translation>
    </message>
</context>
<context>
    <name>CQX50TreeView</name>
    <message>
        <source>, 1 error</source>
        <translation>, 1 Fehler</translation>
    </message>
    <message>
        <source>, %1 errors</source>
        <translation>, %1 Fehler</translation>
    </message>
    <message>
        <source>%1 of the %2 tests of this object are measurement errors (&quot;Err&quot; in the Measure column): the instrument could not measure them.</source>
        <translation>%1 der %2 Tests dieses Objekts sind Messfehler („Err“ in der Spalte Messwert): Das Gerät konnte sie nicht messen.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source> (%1 tests)</source>
        <translation> (%1 Tests)</translation>
    </message>
    <message>
        <source>Objects of the document</source>
        <translation>Objekte des Dokuments</translation>
    </message>
</context>
<context>
    <name>CQX6xCommands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Aktives Dokument schließen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Aktives Dokument unter neuem Namen speichern</translation>
    </message>
</context>
<context>
    <name>CQX6xDoc</name>
    <message>
        <source>Reading the bursts...</source>
        <translation>Messreihen werden gelesen...</translation>
    </message>
    <message>
        <source>Reading burst %1 of %2 (Burst %3)
%4 of %5 measurements read</source>
        <translation>Messreihe %1 von %2 wird gelesen (Messreihe %3)
%4 von %5 Messwerten gelesen</translation>
    </message>
    <message>
        <source>1 burst erased from the instrument</source>
        <translation>1 Messreihe im Gerät gelöscht</translation>
    </message>
    <message>
        <source>%1 bursts erased from the instrument</source>
        <translation>%1 Messreihen im Gerät gelöscht</translation>
    </message>
    <message>
        <source>The document was closed during the reading: the bursts read are not kept, and no burst has been erased from the instrument memory.</source>
        <translation>Das Dokument wurde während des Lesens geschlossen: Die gelesenen Messreihen werden nicht behalten, und keine Messreihe wurde im Gerätespeicher gelöscht.</translation>
    </message>
    <message>
        <source>%1 of %2 bursts read; reading cancelled</source>
        <translation>%1 von %2 Messreihen gelesen; Lesen abgebrochen</translation>
    </message>
    <message>
        <source>1 burst read</source>
        <translation>1 Messreihe gelesen</translation>
    </message>
    <message>
        <source>%1 bursts read</source>
        <translation>%1 Messreihen gelesen</translation>
    </message>
    <message>
        <source>The device went away: its cable or USB adapter was unplugged. %1 of %2 bursts read are kept in the document, and none was erased. Plug the instrument in again and connect with Instrument &gt; Connect.</source>
        <translation>Das Gerät ist nicht mehr erreichbar: Sein Kabel oder USB-Adapter wurde abgezogen. %1 von %2 Messreihen wurden gelesen und bleiben im Dokument; keine wurde gelöscht. Schließen Sie das Gerät wieder an und verbinden Sie es mit Gerät &gt; Verbinden.</translation>
    </message>
    <message>
        <source>The reading was cancelled: no burst has been erased from the instrument memory.</source>
        <translation>Das Lesen wurde abgebrochen: Keine Messreihe wurde im Gerätespeicher gelöscht.</translation>
    </message>
    <message>
        <source>The document holding the bursts read is not saved, so no burst has been erased from the instrument memory.
Save the document, then erase the bursts.</source>
        <translation>Das Dokument mit den gelesenen Messreihen ist nicht gespeichert, daher wurde keine Messreihe im Gerätespeicher gelöscht.
Speichern Sie das Dokument und löschen Sie dann die Messreihen.</translation>
    </message>
    <message>
        <source>1 burst read and erased from the instrument</source>
        <translation>1 Messreihe gelesen und im Gerät gelöscht</translation>
    </message>
    <message>
        <source>%1 bursts read, %2 erased from the instrument</source>
        <translation>%1 Messreihen gelesen, %2 im Gerät gelöscht</translation>
    </message>
    <message>
        <source>The instrument&apos;s burst memory is erased</source>
        <translation>Der Messreihenspeicher des Geräts ist gelöscht</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to memory %2</source>
        <translation>Konfiguration „%1“ an Speicher %2 gesendet</translation>
    </message>
    <message>
        <source>%1 configurations sent to the instrument&apos;s memories</source>
        <translation>%1 Konfigurationen an die Gerätespeicher gesendet</translation>
    </message>
    <message>
        <source>1 configuration read</source>
        <translation>1 Konfiguration gelesen</translation>
    </message>
    <message>
        <source>%1 configurations read</source>
        <translation>%1 Konfigurationen gelesen</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to the instrument</source>
        <translation>Konfiguration „%1“ an das Gerät gesendet</translation>
    </message>
    <message>
        <source>Send to the instrument configuration &apos;%1&apos; ?</source>
        <translation>Konfiguration „%1“ an das Gerät senden?</translation>
    </message>
</context>
<context>
    <name>CQX6xFrame</name>
    <message>
        <source>Folders cannot nest more than %1 deep.</source>
        <translation>Ordner lassen sich höchstens %1 Ebenen tief verschachteln.</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete these %1 elements</source>
        <translation>Bitte bestätigen Sie, dass Sie diese %1 Elemente löschen möchten</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete folder &quot;%1&quot;</source>
        <translation>Bitte bestätigen Sie, dass Sie den Ordner „%1“ löschen möchten</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete configuration &quot;%1&quot;</source>
        <translation>Bitte bestätigen Sie, dass Sie die Konfiguration „%1“ löschen möchten</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete burst &quot;%1&quot;</source>
        <translation>Bitte bestätigen Sie, dass Sie die Messreihe „%1“ löschen möchten</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Print the statistics of the measurements</source>
        <translation>Statistik der Messwerte drucken</translation>
    </message>
    <message>
        <source>The printer could not be used. Check it, then print again.</source>
        <translation>Der Drucker konnte nicht verwendet werden. Prüfen Sie ihn und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Rename the selected element</source>
        <translation>Ausgewähltes Element umbenennen</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s elements into the current folder</source>
        <translation>Elemente der Zwischenablage in den aktuellen Ordner einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Add a new folder to the current folder</source>
        <translation>Neuen Ordner im aktuellen Ordner anlegen</translation>
    </message>
    <message>
        <source>&amp;New configuration</source>
        <translation>&amp;Neue Konfiguration</translation>
    </message>
    <message>
        <source>Add a new configuration to the current folder</source>
        <translation>Neue Konfiguration im aktuellen Ordner anlegen</translation>
    </message>
    <message>
        <source>Edit configuration...</source>
        <translation>Konfiguration bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the settings of the selected configuration</source>
        <translation>Einstellungen der ausgewählten Konfiguration bearbeiten</translation>
    </message>
    <message>
        <source>Send programming to the instrument...</source>
        <translation>Programmierung an das Gerät senden...</translation>
    </message>
    <message>
        <source>Send configurations to the instrument</source>
        <translation>Konfigurationen an das Gerät senden</translation>
    </message>
    <message>
        <source>Read programming from the instrument...</source>
        <translation>Programmierung aus dem Gerät lesen...</translation>
    </message>
    <message>
        <source>Read the instrument&apos;s configurations into the current folder</source>
        <translation>Konfigurationen des Geräts in den aktuellen Ordner lesen</translation>
    </message>
    <message>
        <source>&amp;Read instrument memory...</source>
        <translation>Geräte&amp;speicher lesen...</translation>
    </message>
    <message>
        <source>Read the bursts recorded in the instrument into the current folder</source>
        <translation>Im Gerät aufgezeichnete Messreihen in den aktuellen Ordner lesen</translation>
    </message>
    <message>
        <source>Erase memory...</source>
        <translation>Speicher löschen...</translation>
    </message>
    <message>
        <source>Erase the bursts recorded in the instrument</source>
        <translation>Im Gerät aufgezeichnete Messreihen löschen</translation>
    </message>
    <message>
        <source>Graph view</source>
        <translation>Grafikansicht</translation>
    </message>
    <message>
        <source>Plot the bursts of the current folder</source>
        <translation>Messreihen des aktuellen Ordners grafisch darstellen</translation>
    </message>
</context>
<context>
    <name>CQX6xListView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spannweite</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Contents of the selected folder</source>
        <translation>Inhalt des ausgewählten Ordners</translation>
    </message>
</context>
<context>
    <name>CQX6xTreeView</name>
    <message>
        <source>Folders of the document</source>
        <translation>Ordner des Dokuments</translation>
    </message>
</context>
<context>
    <name>DescriptionPrint</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <source>The page is too small for the header and one line of the description: each page prints one line. Choose a larger paper size.</source>
        <translation>Die Seite ist zu klein für die Kopfzeile und eine Zeile der Beschreibung: Jede Seite druckt eine Zeile. Wählen Sie ein größeres Papierformat.</translation>
    </message>
</context>
<context>
    <name>ObjectStatistics</name>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Standardabweichung:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Spannweite:</translation>
    </message>
    <message>
        <source>Tests: %1, measured: %2, errors: %3</source>
        <translation>Tests: %1, gemessen: %2, Fehler: %3</translation>
    </message>
    <message>
        <source>Threshold 1 crossed: %1, threshold 2 crossed: %2</source>
        <translation>Schwelle 1 überschritten: %1, Schwelle 2 überschritten: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is not a QX50 document: only .d50 documents print from the command line. Open it and print it from its window.</source>
        <translation>%1 ist kein QX50-Dokument: Nur .d50-Dokumente lassen sich von der Befehlszeile aus drucken. Öffnen Sie es und drucken Sie es aus seinem Fenster.</translation>
    </message>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved.
%2

Choose another folder or name in the dialog that follows, or Cancel there to keep the document open as it is.</source>
        <translation>„%1“ wurde nicht gespeichert.
%2

Wählen Sie im folgenden Dialog einen anderen Ordner oder Namen, oder klicken Sie dort auf Abbrechen, um das Dokument unverändert geöffnet zu lassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the document: its file holds Western European characters only (Windows-1252). The text was left unchanged.</source>
        <translation>„%1“ kann nicht im Dokument gespeichert werden: Seine Datei fasst nur westeuropäische Zeichen (Windows-1252). Der Text blieb unverändert.</translation>
    </message>
    <message>
        <source>Save &amp;graph as...</source>
        <translation>&amp;Grafik speichern unter...</translation>
    </message>
    <message>
        <source>Save the graph as a PNG image, an SVG drawing or a PDF</source>
        <translation>Grafik als PNG-Bild, SVG-Zeichnung oder PDF speichern</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started. Check that it is switched on and set up, or print to a file.</source>
        <translation>Der Drucker „%1“ konnte nicht gestartet werden. Prüfen Sie, ob er eingeschaltet und eingerichtet ist, oder drucken Sie in eine Datei.</translation>
    </message>
    <message>
        <source>No printer is set up on this system. Set one up in the system&apos;s printer settings, or open the document and print it to a file.</source>
        <translation>Auf diesem System ist kein Drucker eingerichtet. Richten Sie einen in den Druckereinstellungen des Systems ein, oder öffnen Sie das Dokument und drucken Sie es in eine Datei.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Der Drucker „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The document holds no tests: there is nothing to print.</source>
        <translation>Das Dokument enthält keine Tests: Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number.
Type a number, with &quot;%3&quot; as the decimal separator.</source>
        <translation>%1 „%2“ ist keine Zahl.
Geben Sie eine Zahl mit „%3“ als Dezimaltrennzeichen ein.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value of %3 or more.</source>
        <translation>%1 %2 liegt außerhalb des zulässigen Bereichs.
Geben Sie einen Wert ab %3 ein.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value from %3 to %4.</source>
        <translation>%1 %2 liegt außerhalb des zulässigen Bereichs.
Geben Sie einen Wert von %3 bis %4 ein.</translation>
    </message>
</context>
<context>
    <name>QX50Print</name>
    <message>
        <source> Tests Meas. Errors Cr.1 Cr.2      Min      Max     Mean      Std dev         Span Unit</source>
        <translation> Tests Mess. Fehler Üb.1 Üb.2      Min      Max   Mittel    Std.-Abw.   Spannweite Einheit</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>The header and footer leave no room for the table: each page prints one row over them. Shorten the header or footer texts.</source>
        <translation>Kopf- und Fußzeile lassen keinen Platz für die Tabelle: Jede Seite druckt eine Zeile darüber. Kürzen Sie die Texte der Kopf- oder Fußzeile.</translation>
    </message>
    <message>
        <source>The page is too small for one line of print: each page prints one row, cut at the page&apos;s edge. Choose a larger paper size.</source>
        <translation>Die Seite ist zu klein für eine Druckzeile: Jede Seite druckt eine Zeile, am Seitenrand abgeschnitten. Wählen Sie ein größeres Papierformat.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>N°	Burst	Unit	Scale.	</source>
        <translation>Nr.	Messreihe	Einheit	Skala	</translation>
    </message>
    <message>
        <source>Kelvane for QX50</source>
        <translation>Kelvane für QX50</translation>
    </message>
    <message>
        <source>Kelvane for QX6x</source>
        <translation>Kelvane für QX6x</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ohm</translation>
    </message>
    <message>
        <source>mOhm</source>
        <translation>mOhm</translation>
    </message>
    <message>
        <source>Unselfic</source>
        <translation>Nicht induktiv</translation>
    </message>
    <message>
        <source>Selfic</source>
        <translation>Induktiv</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Object </source>
        <translation>Objekt </translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Measurment type error!</source>
        <translation>Fehler in der Messart!</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON </source>
        <translation>ON </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Eingegeben</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Err</source>
        <translation>Err</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Alu</source>
        <translation>Alu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Metal type Error !</source>
        <translation>Fehler beim Metall!</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>Schwelle 1</translation>
    </message>
    <message>
        <source>Threshold  2</source>
        <translation>Schwelle 2</translation>
    </message>
    <message>
        <source>Tref</source>
        <translation>Tref</translation>
    </message>
    <message>
        <source>Tamb</source>
        <translation>Tamb</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Invalide operation.</source>
        <translation>Ungültige Operation.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Threshold 1: </source>
        <translation>Schwelle 1: </translation>
    </message>
    <message>
        <source>Threshold 2: </source>
        <translation>Schwelle 2: </translation>
    </message>
    <message>
        <source>Obj/Test</source>
        <translation>Obj./Test</translation>
    </message>
    <message>
        <source>Instrument not connected.
Do you want connect ?</source>
        <translation>Gerät nicht verbunden.
Möchten Sie die Verbindung herstellen?</translation>
    </message>
    <message>
        <source>Object number</source>
        <translation>Objektnummer</translation>
    </message>
    <message>
        <source>Tests number</source>
        <translation>Anzahl Tests</translation>
    </message>
    <message>
        <source>Do you want to delete object %d  from memory ?</source>
        <translation>Möchten Sie Objekt %d aus dem Speicher löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete all object from memory ? </source>
        <translation>Möchten Sie alle Objekte aus dem Speicher löschen? </translation>
    </message>
    <message>
        <source>No selected object.</source>
        <translation>Kein Objekt ausgewählt.</translation>
    </message>
    <message>
        <source>Element deleting confirmation  ?</source>
        <translation>Element wirklich löschen?</translation>
    </message>
    <message>
        <source>Objet name</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>Threshold number error </source>
        <translation>Fehler in der Schwellennummer </translation>
    </message>
    <message>
        <source>QX50 memories reading. </source>
        <translation>Lesen der QX50-Speicher. </translation>
    </message>
    <message>
        <source>QX50 memories deleting. </source>
        <translation>Löschen der QX50-Speicher. </translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Neues Objekt</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Error : Communication already established. </source>
        <translation>Fehler: Die Verbindung besteht bereits. </translation>
    </message>
    <message>
        <source>Invalid pass code.
Please refer to maintenance manual for acces code.</source>
        <translation>Ungültiger Zugangscode.
Den Zugangscode finden Sie im Wartungshandbuch.</translation>
    </message>
    <message>
        <source>The clearing of adjustment values counter will initializes QX50 :.  
	- Default programming. 
	- Delete memories.  
	- Communication RS is off. 
 Do you want to continue? </source>
        <translation>Das Zurücksetzen des Justierzählers initialisiert den QX50:  
	- Standardprogrammierung. 
	- Speicher werden gelöscht.  
	- RS-Schnittstelle wird ausgeschaltet. 
 Möchten Sie fortfahren? </translation>
    </message>
    <message>
        <source>Ambiante temperature error.</source>
        <translation>Fehler bei der Umgebungstemperatur.</translation>
    </message>
    <message>
        <source>Temperature unit error. </source>
        <translation>Fehler bei der Temperatureinheit. </translation>
    </message>
    <message>
        <source>Temperature setting error. </source>
        <translation>Fehler bei der Temperatureinstellung. </translation>
    </message>
    <message>
        <source>Alpha setting error.</source>
        <translation>Fehler beim Alpha-Wert.</translation>
    </message>
    <message>
        <source>Threshold unit error. </source>
        <translation>Fehler bei der Schwelleneinheit. </translation>
    </message>
    <message>
        <source>Threshold way error. </source>
        <translation>Fehler bei der Schwellenrichtung. </translation>
    </message>
    <message>
        <source>Error communication already off. </source>
        <translation>Fehler: Die Verbindung ist bereits getrennt. </translation>
    </message>
    <message>
        <source>Adjustment command failure
instrument gave folloving message : %1.</source>
        <translation>Justierbefehl fehlgeschlagen
Das Gerät meldete: %1.</translation>
    </message>
    <message>
        <source>Adjustment failure.
Measurments must be too far from theorical value
Theorical value: %1
Measured value: %2</source>
        <translation>Justierung fehlgeschlagen.
Die Messwerte liegen wohl zu weit vom Sollwert entfernt
Sollwert: %1
Messwert: %2</translation>
    </message>
    <message>
        <source>Range  %1 adjusted with succes.</source>
        <translation>Bereich %1 erfolgreich justiert.</translation>
    </message>
    <message>
        <source>Measurment error:
Instrument gave following measurment error: %1</source>
        <translation>Messfehler:
Das Gerät meldete folgenden Messfehler: %1</translation>
    </message>
    <message>
        <source>To use the software, you must switch on the RS connection on the instrument, in PC mode. Press on to go on. Press cancel to close the dialog box. </source>
        <translation>Um die Software zu nutzen, schalten Sie am Gerät die RS-Verbindung im PC-Modus ein. Klicken Sie auf OK, um fortzufahren, oder auf Abbrechen, um das Dialogfeld zu schließen. </translation>
    </message>
    <message>
        <source>Save the adjustment point ?</source>
        <translation>Justierpunkt speichern?</translation>
    </message>
    <message>
        <source>PT100 range must be adjust with 2 points.
This first point is set locally.
Please set a second point in order to transmit simultaneously the 2 points to the instrument. </source>
        <translation>Der PT100-Bereich muss mit 2 Punkten justiert werden.
Dieser erste Punkt wird lokal gespeichert.
Bitte setzen Sie einen zweiten Punkt, damit beide Punkte gemeinsam an das Gerät übertragen werden. </translation>
    </message>
    <message>
        <source>The 2 adjustment points will be transmit to the instrument:
Point 1:  Applied:	%s	measure:	%s
Point 2:  Applied:	%s	measure:	%s</source>
        <translation>Die 2 Justierpunkte werden an das Gerät übertragen:
Punkt 1:  Angelegt:	%s	gemessen:	%s
Punkt 2:  Angelegt:	%s	gemessen:	%s</translation>
    </message>
    <message>
        <source>Adjustment failure.
Measurements must be to far from theorical value
Point 1 theorical : 	%s	Point 1 measured:	%s
Point 2 theorical : 	%s	Point 2 measured:	%s</source>
        <translation>Justierung fehlgeschlagen.
Die Messwerte liegen wohl zu weit vom Sollwert entfernt
Punkt 1 Sollwert: 	%s	Punkt 1 gemessen:	%s
Punkt 2 Sollwert: 	%s	Punkt 2 gemessen:	%s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>The serial port is not open.</source>
        <translation>Die serielle Schnittstelle ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>No answer from the instrument!</source>
        <translation>Keine Antwort vom Gerät!</translation>
    </message>
    <message>
        <source>Communication erreur.</source>
        <translation>Kommunikationsfehler.</translation>
    </message>
    <message>
        <source>The following command has been rejected by the instrument:
Command: %s
Answer from the instrument: %s
</source>
        <translation>Der folgende Befehl wurde vom Gerät abgelehnt:
Befehl: %s
Antwort des Geräts: %s
</translation>
    </message>
    <message>
        <source>Dont understand the instrument answer.
Request: %s
Answer: %s</source>
        <translation>Die Antwort des Geräts ist unverständlich.
Anfrage: %s
Antwort: %s</translation>
    </message>
    <message>
        <source>QX61 and QX62 don&apos;t have 10uA current range.
This configuration can&apos;t be sent to the instrument.
</source>
        <translation>QX61 und QX62 haben keinen Strombereich 10uA.
Diese Konfiguration kann nicht an das Gerät gesendet werden.
</translation>
    </message>
    <message>
        <source>QX63 and QX64 don&apos;t have 10A current range.
This configuration can&apos;t be sent to the instrument.
</source>
        <translation>QX63 und QX64 haben keinen Strombereich 10A.
Diese Konfiguration kann nicht an das Gerät gesendet werden.
</translation>
    </message>
    <message>
        <source>The connected instrument seems not to be an QX61, QX62, QX63 or QX64 micrometer.
</source>
        <translation>Das angeschlossene Gerät scheint kein Mikroohmmeter QX61, QX62, QX63 oder QX64 zu sein.
</translation>
    </message>
    <message>
        <source>The software edition of the connected instrument cannot be read.
</source>
        <translation>Die Softwareversion des angeschlossenen Geräts kann nicht gelesen werden.
</translation>
    </message>
    <message>
        <source>Cursor 1</source>
        <translation>Cursor 1</translation>
    </message>
    <message>
        <source>Cursor 2</source>
        <translation>Cursor 2</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>This new instrument type will be effective after application restart
Do you want to exit now ?</source>
        <translation>Der neue Gerätetyp wird nach einem Neustart des Programms wirksam.
Möchten Sie das Programm jetzt beenden?</translation>
    </message>
    <message>
        <source>The type of the connected instrument cannot be resolved!

Expected type: &quot;%s&quot;
Connected instrument reference: &quot;%s&quot;

Please confirm that it is of the expected type ?</source>
        <translation>Der Typ des angeschlossenen Geräts kann nicht ermittelt werden!

Erwarteter Typ: „%s“
Bezeichnung des angeschlossenen Geräts: „%s“

Ist es wirklich vom erwarteten Typ?</translation>
    </message>
    <message>
        <source>The connected instrument has not the expected type.

Expected type: &quot;%s&quot;
Found type: &quot;%s&quot;

Do you want to continue with this instrument ?</source>
        <translation>Das angeschlossene Gerät hat nicht den erwarteten Typ.

Erwarteter Typ: „%s“
Gefundener Typ: „%s“

Möchten Sie mit diesem Gerät fortfahren?</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Hersteller: </translation>
    </message>
    <message>
        <source>Model : </source>
        <translation>Modell: </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Seriennummer: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>About the instrument</source>
        <translation>Über das Gerät</translation>
    </message>
</context>
</TS>
