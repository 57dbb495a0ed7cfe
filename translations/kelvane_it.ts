<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CCursorStatsPanel</name>
    <message>
        <source>N°</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Raffica</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Slope /s</source>
        <translation>Pendenza /s</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>The measurements of the ticked bursts between the two cursors (the whole burst on the side of a cursor that is off); the slope is that of the least-squares line, in the burst&apos;s unit per second.</source>
        <translation>Le misure delle raffiche spuntate comprese tra i due cursori (l&apos;intera raffica dal lato di un cursore disattivato); la pendenza è quella della retta dei minimi quadrati, nell&apos;unità della raffica al secondo.</translation>
    </message>
</context>
<context>
    <name>CDlgCommentaire</name>
    <message>
        <source>Enter comment for this test:</source>
        <translation>Commento per questa prova:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CDlgCompteurEtalonnage</name>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Adjustment counters</source>
        <translation>Contatori di regolazione</translation>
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
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDlgConnexion</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (assente)</translation>
    </message>
</context>
<context>
    <name>CDlgEntetePied</name>
    <message>
        <source>Enter the text you want to be printed in each section.
Use the buttons in order to insert the page number, date, hour or file name at the cursor position</source>
        <translation>Inserire il testo da stampare in ogni sezione.
I pulsanti inseriscono numero di pagina, data, ora o nome del file nella posizione del cursore</translation>
    </message>
    <message>
        <source>Inserts %1</source>
        <translation>Inserisce %1</translation>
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
        <translation>Avvia misure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Save adjust point</source>
        <translation>Salva punto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Quit and control</source>
        <translation>Esci e verifica</translation>
    </message>
    <message>
        <source>Gain and Offset calculation</source>
        <translation>Calcolo di guadagno e offset</translation>
    </message>
    <message>
        <source>Counter...</source>
        <translation>Contatori...</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Serial number :</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Last adjustment date :</source>
        <translation>Data ultima regolazione:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>True value of the connected resistance:</source>
        <translation>Valore vero della resistenza collegata:</translation>
    </message>
    <message>
        <source>Measurements number </source>
        <translation>Numero di misure </translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Measurements average:</source>
        <translation>Media delle misure:</translation>
    </message>
    <message>
        <source>New calculated value :</source>
        <translation>Nuovo valore calcolato:</translation>
    </message>
    <message>
        <source>Eeprom Value :</source>
        <translation>Valore EEPROM:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Guadagno:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>The true value is not a number. Type the temperature applied to the PT100 input, then save the point again.</source>
        <translation>Il valore vero non è un numero. Digitare la temperatura applicata all&apos;ingresso PT100, poi salvare di nuovo il punto.</translation>
    </message>
    <message>
        <source>The true value must be a number greater than 0. Type the value of the connected resistance, then save the point again.</source>
        <translation>Il valore vero deve essere un numero maggiore di 0. Digitare il valore della resistenza collegata, poi salvare di nuovo il punto.</translation>
    </message>
    <message>
        <source>The measurements average is 0 or not a number: nothing was sent to the instrument. Check the connections and launch the measurements again.</source>
        <translation>La media delle misure è 0 o non è un numero: nulla è stato inviato allo strumento. Controllare i collegamenti e avviare di nuovo le misure.</translation>
    </message>
    <message>
        <source>the measurements average is 0 or not a number. Launch the measurements again.</source>
        <translation>la media delle misure è 0 o non è un numero. Avviare di nuovo le misure.</translation>
    </message>
    <message>
        <source>the PT100 input needs its first point. Save a first point, then measure the second one.</source>
        <translation>l&apos;ingresso PT100 richiede prima il primo punto. Salvare un primo punto, poi misurare il secondo.</translation>
    </message>
    <message>
        <source>both PT100 points have the same measured value. Measure the second point at another temperature.</source>
        <translation>i due punti PT100 hanno lo stesso valore misurato. Misurare il secondo punto a un&apos;altra temperatura.</translation>
    </message>
    <message>
        <source>The gain and offset cannot be calculated: %1</source>
        <translation>Impossibile calcolare guadagno e offset: %1</translation>
    </message>
</context>
<context>
    <name>CDlgLectureMemoire</name>
    <message>
        <source>Read &amp;selected objects</source>
        <translation>Leggi oggetti &amp;selezionati</translation>
    </message>
    <message>
        <source>Read &amp;all objects</source>
        <translation>Leggi &amp;tutti gli oggetti</translation>
    </message>
    <message>
        <source>Delete &amp;selected objects</source>
        <translation>Cancella oggetti &amp;selezionati</translation>
    </message>
    <message>
        <source>Delete &amp;all objects</source>
        <translation>Cancella &amp;tutti gli oggetti</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Memory used:</source>
        <translation>Memoria occupata:</translation>
    </message>
    <message>
        <source>Memories :</source>
        <translation>Memorie:</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory directory is not valid.</source>
        <translation>L&apos;indice della memoria dello strumento non è valido.</translation>
    </message>
    <message>
        <source>The instrument memory holds no object: there is nothing to read.</source>
        <translation>La memoria dello strumento non contiene oggetti: non c&apos;è nulla da leggere.</translation>
    </message>
    <message>
        <source>The instrument memory could not be listed, so there is nothing to read.
Check the instrument and its connection, then choose Read memories... again.</source>
        <translation>Impossibile elencare il contenuto della memoria dello strumento: non c&apos;è nulla da leggere.
Controllare lo strumento e il collegamento, poi scegliere di nuovo Leggi memorie...</translation>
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
        <translation>Misura</translation>
    </message>
    <message>
        <source>&amp;Measurement value:</source>
        <translation>Valore &amp;misurato:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDlgParamImp</name>
    <message>
        <source>Selected object</source>
        <translation>Oggetto selezionato</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>Tutti gli oggetti</translation>
    </message>
    <message>
        <source>All columns</source>
        <translation>Tutte le colonne</translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation>Statistiche degli oggetti</translation>
    </message>
    <message>
        <source>Customize Header...</source>
        <translation>Personalizza intestazione...</translation>
    </message>
    <message>
        <source>Customized Footer...</source>
        <translation>Personalizza piè di pagina...</translation>
    </message>
    <message>
        <source>Print  Options</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source>  when all colums are selected)</source>
        <translation>  se tutte le colonne sono selezionate)</translation>
    </message>
    <message>
        <source>Pages after the table with the tests, measures, errors, crossed thresholds, minimum, maximum, mean, standard deviation and span of each object</source>
        <translation>Pagine dopo la tabella con prove, misure, errori, soglie superate, minimo, massimo, media, deviazione standard ed escursione di ogni oggetto</translation>
    </message>
</context>
<context>
    <name>CDlgProgrammation</name>
    <message>
        <source>No Inductive</source>
        <translation>Non induttivo</translation>
    </message>
    <message>
        <source>Inductive</source>
        <translation>Induttivo</translation>
    </message>
    <message>
        <source>Auto no Inductive</source>
        <translation>Auto non induttivo</translation>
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
        <translation>Blocca programmazione</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo di misura</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Threshold &amp;1</source>
        <translation>Soglia &amp;1</translation>
    </message>
    <message>
        <source>Threshold &amp;2</source>
        <translation>Soglia &amp;2</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attiva</translation>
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
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Way :</source>
        <translation>Verso:</translation>
    </message>
    <message>
        <source>Beeper :</source>
        <translation>Cicalino:</translation>
    </message>
    <message>
        <source>Resistance value for a definite temperature display</source>
        <translation>Visualizzazione della resistenza riportata a una temperatura</translation>
    </message>
    <message>
        <source>User input value</source>
        <translation>Valore immesso</translation>
    </message>
    <message>
        <source>Measured by PT100</source>
        <translation>Misurata da PT100</translation>
    </message>
    <message>
        <source>Copper        Alpha =    3.93 e-3</source>
        <translation>Rame            Alpha =    3.93 e-3</translation>
    </message>
    <message>
        <source>Aluminium    Alpha =    4.03 e-3</source>
        <translation>Alluminio     Alpha =    4.03 e-3</translation>
    </message>
    <message>
        <source>Other,          Alpha =</source>
        <translation>Altro,          Alpha =</translation>
    </message>
    <message>
        <source>Display resistance value at:</source>
        <translation>Mostra la resistenza a:</translation>
    </message>
    <message>
        <source>Ambient temperature :</source>
        <translation>Temperatura ambiente:</translation>
    </message>
    <message>
        <source>Metal :</source>
        <translation>Metallo:</translation>
    </message>
    <message>
        <source>e-3</source>
        <translation>e-3</translation>
    </message>
    <message>
        <source>Programming sent to the instrument</source>
        <translation>Programmazione inviata allo strumento</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: it is not a %2 document, or it is damaged.</source>
        <translation>Impossibile aprire &quot;%1&quot;: non è un documento %2, oppure è danneggiato.</translation>
    </message>
</context>
<context>
    <name>CGraphFrame</name>
    <message>
        <source> - Graph</source>
        <translation> - Grafico</translation>
    </message>
</context>
<context>
    <name>CGraphView</name>
    <message>
        <source>Statistics between the cursors</source>
        <translation>Statistiche tra i cursori</translation>
    </message>
    <message>
        <source>Drag a cursor to move it; Ctrl+drag zooms into a rectangle, Shift+drag moves the view, the wheel zooms; right click or Esc shows everything; the arrows, Home and End move the cursor last set</source>
        <translation>Trascinare un cursore per spostarlo; Ctrl+trascinamento ingrandisce un rettangolo, Maiusc+trascinamento sposta la vista, la rotella esegue lo zoom; clic destro o Esc mostra tutto; le frecce, Home e Fine spostano l&apos;ultimo cursore posizionato</translation>
    </message>
</context>
<context>
    <name>CInstrumentSession</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
</context>
<context>
    <name>CKelvane</name>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Disconnected from the instrument.</source>
        <translation>Disconnesso dallo strumento.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Connected to the %1 on %2.</source>
        <translation>Connesso al %1 su %2.</translation>
    </message>
    <message>
        <source>QX50</source>
        <translation>QX50</translation>
    </message>
    <message>
        <source>QX6x family</source>
        <translation>famiglia QX6x</translation>
    </message>
    <message>
        <source>%1
This is a %2 document, and Kelvane runs for the %3.

Switch to the %2 and start Kelvane again with this document?</source>
        <translation>%1
Questo è un documento %2 e Kelvane funziona per %3.

Passare a %2 e riavviare Kelvane con questo documento?</translation>
    </message>
    <message>
        <source>Kelvane could not be started again. It will run for the %1 from its next start; start it and open %2 again.</source>
        <translation>Impossibile riavviare Kelvane. Dal prossimo avvio funzionerà per %1; avviarlo e aprire di nuovo %2.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
</context>
<context>
    <name>CQX50Commands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Commen&amp;t...</source>
        <translation>Co&amp;mmento...</translation>
    </message>
</context>
<context>
    <name>CQX50Document</name>
    <message>
        <source>Reading the instrument memory...</source>
        <translation>Lettura della memoria dello strumento...</translation>
    </message>
    <message>
        <source>Object %1, test %2 of %3
%4 tests read, %5 left</source>
        <translation>Oggetto %1, prova %2 di %3
%4 prove lette, %5 rimanenti</translation>
    </message>
    <message>
        <source>The instrument memory changed since it was listed:
%1</source>
        <translation>La memoria dello strumento è cambiata da quando è stata elencata:
%1</translation>
    </message>
    <message>
        <source>1 object was read completely. Do you want to keep it?</source>
        <translation>1 oggetto è stato letto completamente. Conservarlo?</translation>
    </message>
    <message>
        <source>%1 objects were read completely. Do you want to keep them?</source>
        <translation>%1 oggetti sono stati letti completamente. Conservarli?</translation>
    </message>
    <message>
        <source>

Reading stopped at object %1.</source>
        <translation>

Lettura interrotta all&apos;oggetto %1.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Lettura annullata.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>CQX50ListView</name>
    <message>
        <source>Measurement error %1: the instrument could not measure and stored its error code instead of a value. The thresholds were not checked.</source>
        <translation>Errore di misura %1: lo strumento non ha potuto misurare e ha registrato il proprio codice di errore invece di un valore. Le soglie non sono state controllate.</translation>
    </message>
    <message>
        <source>Threshold 1 crossed</source>
        <translation>Soglia 1 superata</translation>
    </message>
    <message>
        <source>Threshold 2 crossed</source>
        <translation>Soglia 2 superata</translation>
    </message>
    <message>
        <source>Both thresholds crossed</source>
        <translation>Entrambe le soglie superate</translation>
    </message>
    <message>
        <source>No threshold crossed</source>
        <translation>Nessuna soglia superata</translation>
    </message>
    <message>
        <source>No threshold active</source>
        <translation>Nessuna soglia attiva</translation>
    </message>
    <message>
        <source>Err: the test&apos;s data hold a code or value this field cannot show (an unknown range, type or metal, or a threshold too wide for its unit). The data are kept as they are.</source>
        <translation>Err: i dati della prova contengono un codice o un valore che questo campo non può mostrare (portata, tipo o metallo sconosciuto, o soglia troppo ampia per la sua unità). I dati sono conservati così come sono.</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>&amp;Taglia	Ctrl+X</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Elimina	Del</translation>
    </message>
    <message>
        <source>Commen&amp;t...	Ctrl+T</source>
        <translation>Co&amp;mmento...	Ctrl+T</translation>
    </message>
    <message>
        <source>The clipboard holds no QX50 tests.</source>
        <translation>Gli appunti non contengono prove QX50.</translation>
    </message>
    <message>
        <source>The QX50 tests on the clipboard are damaged: %1</source>
        <translation>Le prove QX50 negli appunti sono danneggiate: %1</translation>
    </message>
</context>
<context>
    <name>CQX50StatsPanel</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Prove</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Misurate</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Crossed 1</source>
        <translation>Superata 1</translation>
    </message>
    <message>
        <source>Crossed 2</source>
        <translation>Superata 2</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Escursione</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Crossed 1 and Crossed 2 count the tests whose threshold 1 or 2 is on and was crossed; the figures are those of the tests with a measure.</source>
        <translation>Superata 1 e Superata 2 contano le prove la cui soglia 1 o 2 è attiva ed è stata superata; i valori sono quelli delle prove con una misura.</translation>
    </message>
    <message>
        <source>Whole document</source>
        <translation>Intero documento</translation>
    </message>
    <message>
        <source>No object selected</source>
        <translation>Nessun oggetto selezionato</translation>
    </message>
</context>
<context>
    <name>CQX50TreeView</name>
    <message>
        <source>, 1 error</source>
        <translation>, 1 errore</translation>
    </message>
    <message>
        <source>, %1 errors</source>
        <translation>, %1 errori</translation>
    </message>
    <message>
        <source>%1 of the %2 tests of this object are measurement errors (&quot;Err&quot; in the Measure column): the instrument could not measure them.</source>
        <translation>%1 delle %2 prove di questo oggetto sono errori di misura (&quot;Err&quot; nella colonna Misura): lo strumento non ha potuto misurarle.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
</context>
<context>
    <name>CQX6xCommands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Chiude il documento attivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Salva il documento attivo con un nuovo nome</translation>
    </message>
</context>
<context>
    <name>CQX6xDoc</name>
    <message>
        <source>Reading the bursts...</source>
        <translation>Lettura delle raffiche...</translation>
    </message>
    <message>
        <source>Reading burst %1 of %2 (Burst %3)
%4 of %5 measurements read</source>
        <translation>Lettura della raffica %1 di %2 (Raffica %3)
%4 misure lette su %5</translation>
    </message>
    <message>
        <source>1 burst erased from the instrument</source>
        <translation>1 raffica cancellata dallo strumento</translation>
    </message>
    <message>
        <source>%1 bursts erased from the instrument</source>
        <translation>%1 raffiche cancellate dallo strumento</translation>
    </message>
    <message>
        <source>The document was closed during the reading: the bursts read are not kept, and no burst has been erased from the instrument memory.</source>
        <translation>Il documento è stato chiuso durante la lettura: le raffiche lette non vengono conservate e nessuna raffica è stata cancellata dalla memoria dello strumento.</translation>
    </message>
    <message>
        <source>%1 of %2 bursts read; reading cancelled</source>
        <translation>%1 raffiche lette su %2; lettura annullata</translation>
    </message>
    <message>
        <source>1 burst read</source>
        <translation>1 raffica letta</translation>
    </message>
    <message>
        <source>%1 bursts read</source>
        <translation>%1 raffiche lette</translation>
    </message>
    <message>
        <source>The device went away: its cable or USB adapter was unplugged. %1 of %2 bursts read are kept in the document, and none was erased. Plug the instrument in again and connect with Instrument &gt; Connect.</source>
        <translation>Il dispositivo è scomparso: il cavo o l&apos;adattatore USB è stato scollegato. %1 delle %2 raffiche lette sono conservate nel documento e nessuna è stata cancellata. Ricollegare lo strumento e connettersi con Strumento &gt; Connetti.</translation>
    </message>
    <message>
        <source>The reading was cancelled: no burst has been erased from the instrument memory.</source>
        <translation>La lettura è stata annullata: nessuna raffica è stata cancellata dalla memoria dello strumento.</translation>
    </message>
    <message>
        <source>The document holding the bursts read is not saved, so no burst has been erased from the instrument memory.
Save the document, then erase the bursts.</source>
        <translation>Il documento con le raffiche lette non è salvato, quindi nessuna raffica è stata cancellata dalla memoria dello strumento.
Salvare il documento, poi cancellare le raffiche.</translation>
    </message>
    <message>
        <source>1 burst read and erased from the instrument</source>
        <translation>1 raffica letta e cancellata dallo strumento</translation>
    </message>
    <message>
        <source>%1 bursts read, %2 erased from the instrument</source>
        <translation>%1 raffiche lette, %2 cancellate dallo strumento</translation>
    </message>
    <message>
        <source>The instrument&apos;s burst memory is erased</source>
        <translation>La memoria delle raffiche dello strumento è cancellata</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to memory %2</source>
        <translation>Configurazione &apos;%1&apos; inviata alla memoria %2</translation>
    </message>
    <message>
        <source>%1 configurations sent to the instrument&apos;s memories</source>
        <translation>%1 configurazioni inviate alle memorie dello strumento</translation>
    </message>
    <message>
        <source>1 configuration read</source>
        <translation>1 configurazione letta</translation>
    </message>
    <message>
        <source>%1 configurations read</source>
        <translation>%1 configurazioni lette</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to the instrument</source>
        <translation>Configurazione &apos;%1&apos; inviata allo strumento</translation>
    </message>
</context>
<context>
    <name>CQX6xFrame</name>
    <message>
        <source>Folders cannot nest more than %1 deep.</source>
        <translation>Le cartelle non possono essere annidate su più di %1 livelli.</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete these %1 elements</source>
        <translation>Confermare l&apos;eliminazione di questi %1 elementi</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete folder &quot;%1&quot;</source>
        <translation>Confermare l&apos;eliminazione della cartella &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete configuration &quot;%1&quot;</source>
        <translation>Confermare l&apos;eliminazione della configurazione &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete burst &quot;%1&quot;</source>
        <translation>Confermare l&apos;eliminazione della raffica &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Print the statistics of the measurements</source>
        <translation>Stampa le statistiche delle misure</translation>
    </message>
    <message>
        <source>The printer could not be used. Check it, then print again.</source>
        <translation>Impossibile usare la stampante. Controllarla, poi stampare di nuovo.</translation>
    </message>
</context>
<context>
    <name>CQX6xListView</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Escursione</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>instrument: %1</source>
        <translation>strumento: %1</translation>
    </message>
</context>
<context>
    <name>ObjectStatistics</name>
    <message>
        <source>Minimum:</source>
        <translation>Minimo:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Deviazione standard:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Escursione:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is not a QX50 document: only .d50 documents print from the command line. Open it and print it from its window.</source>
        <translation>%1 non è un documento QX50: dalla riga di comando si stampano solo i documenti .d50. Aprirlo e stamparlo dalla sua finestra.</translation>
    </message>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved.
%2

Choose another folder or name in the dialog that follows, or Cancel there to keep the document open as it is.</source>
        <translation>&quot;%1&quot; non è stato salvato.
%2

Scegliere un&apos;altra cartella o un altro nome nella finestra che segue, oppure Annulla per lasciare il documento aperto così com&apos;è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the document: its file holds Western European characters only (Windows-1252). The text was left unchanged.</source>
        <translation>&quot;%1&quot; non può essere registrato nel documento: il suo file contiene solo caratteri dell&apos;Europa occidentale (Windows-1252). Il testo non è stato modificato.</translation>
    </message>
    <message>
        <source>Save &amp;graph as...</source>
        <translation>Salva &amp;grafico come...</translation>
    </message>
    <message>
        <source>Save the graph as a PNG image, an SVG drawing or a PDF</source>
        <translation>Salva il grafico come immagine PNG, disegno SVG o PDF</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started. Check that it is switched on and set up, or print to a file.</source>
        <translation>Impossibile avviare la stampante &quot;%1&quot;. Verificare che sia accesa e configurata, oppure stampare su file.</translation>
    </message>
    <message>
        <source>No printer is set up on this system. Set one up in the system&apos;s printer settings, or open the document and print it to a file.</source>
        <translation>Nessuna stampante configurata su questo sistema. Configurarne una nelle impostazioni di stampa del sistema, oppure aprire il documento e stamparlo su file.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Impossibile avviare la stampante &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The document holds no tests: there is nothing to print.</source>
        <translation>Il documento non contiene prove: non c&apos;è nulla da stampare.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number.
Type a number, with &quot;%3&quot; as the decimal separator.</source>
        <translation>%1 &quot;%2&quot; non è un numero.
Digitare un numero, con &quot;%3&quot; come separatore decimale.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value of %3 or more.</source>
        <translation>%1 %2 è fuori intervallo.
Digitare un valore maggiore o uguale a %3.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value from %3 to %4.</source>
        <translation>%1 %2 è fuori intervallo.
Digitare un valore da %3 a %4.</translation>
    </message>
</context>
<context>
    <name>QX50Print</name>
    <message>
        <source> Tests Meas. Errors Cr.1 Cr.2      Min      Max     Mean      Std dev         Span Unit</source>
        <translation> Prove  Mis. Errori Sup1 Sup2      Min      Max    Media    Dev. std.   Escursione Unità</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>Burst</source>
        <translation>Raffica</translation>
    </message>
</context>
</TS>
