<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Niedrig</translation>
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
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: it is not a %2 document, or it is damaged.</source>
        <translation>„%1“ kann nicht geöffnet werden: Es ist kein %2-Dokument oder es ist beschädigt.</translation>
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
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>instrument: %1</source>
        <translation>Gerät: %1</translation>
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
</context>
<context>
    <name>std</name>
    <message>
        <source>Burst</source>
        <translation>Messreihe</translation>
    </message>
</context>
</TS>
