<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CCursorStatsPanel</name>
    <message>
        <source>N°</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Ráfaga</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Desv. típ.</translation>
    </message>
    <message>
        <source>Slope /s</source>
        <translation>Pendiente /s</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>The measurements of the ticked bursts between the two cursors (the whole burst on the side of a cursor that is off); the slope is that of the least-squares line, in the burst&apos;s unit per second.</source>
        <translation>Las medidas de las ráfagas marcadas entre los dos cursores (toda la ráfaga del lado de un cursor desactivado); la pendiente es la de la recta de mínimos cuadrados, en la unidad de la ráfaga por segundo.</translation>
    </message>
</context>
<context>
    <name>CDlgCommentaire</name>
    <message>
        <source>Enter comment for this test:</source>
        <translation>Introduzca un comentario para esta prueba:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CDlgCompteurEtalonnage</name>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Adjustment counters</source>
        <translation>Contadores de ajuste</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CDlgConnexion</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (no presente)</translation>
    </message>
</context>
<context>
    <name>CDlgEntetePied</name>
    <message>
        <source>Enter the text you want to be printed in each section.
Use the buttons in order to insert the page number, date, hour or file name at the cursor position</source>
        <translation>Introduzca el texto que desea imprimir en cada sección.
Use los botones para insertar el número de página, la fecha, la hora o el nombre del archivo en la posición del cursor</translation>
    </message>
    <message>
        <source>Inserts %1</source>
        <translation>Inserta %1</translation>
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
        <translation>Iniciar medidas</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Save adjust point</source>
        <translation>Guardar punto de ajuste</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit and control</source>
        <translation>Salir y verificar</translation>
    </message>
    <message>
        <source>Gain and Offset calculation</source>
        <translation>Cálculo de ganancia y offset</translation>
    </message>
    <message>
        <source>Counter...</source>
        <translation>Contador...</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Serial number :</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Last adjustment date :</source>
        <translation>Fecha del último ajuste:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>True value of the connected resistance:</source>
        <translation>Valor verdadero de la resistencia conectada:</translation>
    </message>
    <message>
        <source>Measurements number </source>
        <translation>Número de medidas </translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Measurements average:</source>
        <translation>Media de las medidas:</translation>
    </message>
    <message>
        <source>New calculated value :</source>
        <translation>Nuevo valor calculado:</translation>
    </message>
    <message>
        <source>Eeprom Value :</source>
        <translation>Valor EEPROM:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Ganancia:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>The true value is not a number. Type the temperature applied to the PT100 input, then save the point again.</source>
        <translation>El valor verdadero no es un número. Escriba la temperatura aplicada a la entrada PT100 y vuelva a guardar el punto.</translation>
    </message>
    <message>
        <source>The true value must be a number greater than 0. Type the value of the connected resistance, then save the point again.</source>
        <translation>El valor verdadero debe ser un número mayor que 0. Escriba el valor de la resistencia conectada y vuelva a guardar el punto.</translation>
    </message>
    <message>
        <source>The measurements average is 0 or not a number: nothing was sent to the instrument. Check the connections and launch the measurements again.</source>
        <translation>La media de las medidas es 0 o no es un número: no se ha enviado nada al instrumento. Compruebe las conexiones y vuelva a iniciar las medidas.</translation>
    </message>
    <message>
        <source>the measurements average is 0 or not a number. Launch the measurements again.</source>
        <translation>la media de las medidas es 0 o no es un número. Vuelva a iniciar las medidas.</translation>
    </message>
    <message>
        <source>the PT100 input needs its first point. Save a first point, then measure the second one.</source>
        <translation>a la entrada PT100 le falta su primer punto. Guarde un primer punto y después mida el segundo.</translation>
    </message>
    <message>
        <source>both PT100 points have the same measured value. Measure the second point at another temperature.</source>
        <translation>los dos puntos PT100 tienen el mismo valor medido. Mida el segundo punto a otra temperatura.</translation>
    </message>
    <message>
        <source>The gain and offset cannot be calculated: %1</source>
        <translation>No se pueden calcular la ganancia y el offset: %1</translation>
    </message>
</context>
<context>
    <name>CDlgLectureMemoire</name>
    <message>
        <source>Read &amp;selected objects</source>
        <translation>Leer objetos &amp;seleccionados</translation>
    </message>
    <message>
        <source>Read &amp;all objects</source>
        <translation>Leer &amp;todos los objetos</translation>
    </message>
    <message>
        <source>Delete &amp;selected objects</source>
        <translation>Borrar objetos &amp;seleccionados</translation>
    </message>
    <message>
        <source>Delete &amp;all objects</source>
        <translation>Borrar &amp;todos los objetos</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Memory used:</source>
        <translation>Memoria ocupada:</translation>
    </message>
    <message>
        <source>Memories :</source>
        <translation>Memorias:</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory directory is not valid.</source>
        <translation>El directorio de la memoria del instrumento no es válido.</translation>
    </message>
    <message>
        <source>The instrument memory holds no object: there is nothing to read.</source>
        <translation>La memoria del instrumento no contiene ningún objeto: no hay nada que leer.</translation>
    </message>
    <message>
        <source>The instrument memory could not be listed, so there is nothing to read.
Check the instrument and its connection, then choose Read memories... again.</source>
        <translation>No se ha podido listar la memoria del instrumento, así que no hay nada que leer.
Compruebe el instrumento y su conexión y vuelva a elegir &quot;Leer memorias...&quot;.</translation>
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
        <translation>Medida</translation>
    </message>
    <message>
        <source>&amp;Measurement value:</source>
        <translation>Valor &amp;medido:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CDlgParamImp</name>
    <message>
        <source>Selected object</source>
        <translation>Objeto seleccionado</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>Todos los objetos</translation>
    </message>
    <message>
        <source>All columns</source>
        <translation>Todas las columnas</translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation>Estadísticas de los objetos</translation>
    </message>
    <message>
        <source>Customize Header...</source>
        <translation>Personalizar encabezado...</translation>
    </message>
    <message>
        <source>Customized Footer...</source>
        <translation>Personalizar pie...</translation>
    </message>
    <message>
        <source>Print  Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>  when all colums are selected)</source>
        <translation>  si se seleccionan todas las columnas)</translation>
    </message>
    <message>
        <source>Pages after the table with the tests, measures, errors, crossed thresholds, minimum, maximum, mean, standard deviation and span of each object</source>
        <translation>Páginas tras la tabla con las pruebas, medidas, errores, umbrales superados, mínimo, máximo, media, desviación típica y amplitud de cada objeto</translation>
    </message>
</context>
<context>
    <name>CDlgProgrammation</name>
    <message>
        <source>No Inductive</source>
        <translation>No inductivo</translation>
    </message>
    <message>
        <source>Inductive</source>
        <translation>Inductivo</translation>
    </message>
    <message>
        <source>Auto no Inductive</source>
        <translation>Auto no inductivo</translation>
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
        <translation>Bloquear programación</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo de medida</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Threshold &amp;1</source>
        <translation>Umbral &amp;1</translation>
    </message>
    <message>
        <source>Threshold &amp;2</source>
        <translation>Umbral &amp;2</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activo</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Way :</source>
        <translation>Sentido:</translation>
    </message>
    <message>
        <source>Beeper :</source>
        <translation>Zumbador:</translation>
    </message>
    <message>
        <source>Resistance value for a definite temperature display</source>
        <translation>Visualización de la resistencia a una temperatura dada</translation>
    </message>
    <message>
        <source>User input value</source>
        <translation>Valor introducido</translation>
    </message>
    <message>
        <source>Measured by PT100</source>
        <translation>Medida por PT100</translation>
    </message>
    <message>
        <source>Copper        Alpha =    3.93 e-3</source>
        <translation>Cobre           Alfa =    3,93 e-3</translation>
    </message>
    <message>
        <source>Aluminium    Alpha =    4.03 e-3</source>
        <translation>Aluminio       Alfa =    4,03 e-3</translation>
    </message>
    <message>
        <source>Other,          Alpha =</source>
        <translation>Otro,             Alfa =</translation>
    </message>
    <message>
        <source>Display resistance value at:</source>
        <translation>Mostrar la resistencia a:</translation>
    </message>
    <message>
        <source>Ambient temperature :</source>
        <translation>Temperatura ambiente:</translation>
    </message>
    <message>
        <source>Metal :</source>
        <translation>Metal:</translation>
    </message>
    <message>
        <source>e-3</source>
        <translation>e-3</translation>
    </message>
    <message>
        <source>Programming sent to the instrument</source>
        <translation>Programación enviada al instrumento</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: it is not a %2 document, or it is damaged.</source>
        <translation>No se puede abrir &quot;%1&quot;: no es un documento %2 o está dañado.</translation>
    </message>
</context>
<context>
    <name>CGraphFrame</name>
    <message>
        <source> - Graph</source>
        <translation> - Gráfico</translation>
    </message>
</context>
<context>
    <name>CGraphView</name>
    <message>
        <source>Statistics between the cursors</source>
        <translation>Estadísticas entre los cursores</translation>
    </message>
    <message>
        <source>Drag a cursor to move it; Ctrl+drag zooms into a rectangle, Shift+drag moves the view, the wheel zooms; right click or Esc shows everything; the arrows, Home and End move the cursor last set</source>
        <translation>Arrastre un cursor para moverlo; Ctrl+arrastrar amplía un rectángulo, Mayús+arrastrar desplaza la vista, la rueda amplía; clic derecho o Esc muestra todo; las flechas, Inicio y Fin mueven el último cursor colocado</translation>
    </message>
</context>
<context>
    <name>CInstrumentSession</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>CKelvane</name>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Disconnected from the instrument.</source>
        <translation>Desconectado del instrumento.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Connected to the %1 on %2.</source>
        <translation>Conectado a %1 en %2.</translation>
    </message>
    <message>
        <source>QX50</source>
        <translation>QX50</translation>
    </message>
    <message>
        <source>QX6x family</source>
        <translation>familia QX6x</translation>
    </message>
    <message>
        <source>%1
This is a %2 document, and Kelvane runs for the %3.

Switch to the %2 and start Kelvane again with this document?</source>
        <translation>%1
Este documento es de tipo %2 y Kelvane funciona en modo %3.

¿Cambiar al modo %2 y volver a iniciar Kelvane con este documento?</translation>
    </message>
    <message>
        <source>Kelvane could not be started again. It will run for the %1 from its next start; start it and open %2 again.</source>
        <translation>No se ha podido volver a iniciar Kelvane. Funcionará en modo %1 a partir del próximo inicio; inícielo y vuelva a abrir %2.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
</context>
<context>
    <name>CQX50Commands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Commen&amp;t...</source>
        <translation>Co&amp;mentario...</translation>
    </message>
</context>
<context>
    <name>CQX50Document</name>
    <message>
        <source>Reading the instrument memory...</source>
        <translation>Leyendo la memoria del instrumento...</translation>
    </message>
    <message>
        <source>Object %1, test %2 of %3
%4 tests read, %5 left</source>
        <translation>Objeto %1, prueba %2 de %3
%4 pruebas leídas, faltan %5</translation>
    </message>
    <message>
        <source>The instrument memory changed since it was listed:
%1</source>
        <translation>La memoria del instrumento ha cambiado desde que se listó:
%1</translation>
    </message>
    <message>
        <source>1 object was read completely. Do you want to keep it?</source>
        <translation>Se ha leído 1 objeto completo. ¿Desea conservarlo?</translation>
    </message>
    <message>
        <source>%1 objects were read completely. Do you want to keep them?</source>
        <translation>Se han leído %1 objetos completos. ¿Desea conservarlos?</translation>
    </message>
    <message>
        <source>

Reading stopped at object %1.</source>
        <translation>

La lectura se detuvo en el objeto %1.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Lectura cancelada.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>CQX50ListView</name>
    <message>
        <source>Measurement error %1: the instrument could not measure and stored its error code instead of a value. The thresholds were not checked.</source>
        <translation>Error de medida %1: el instrumento no pudo medir y guardó su código de error en lugar de un valor. No se comprobaron los umbrales.</translation>
    </message>
    <message>
        <source>Threshold 1 crossed</source>
        <translation>Umbral 1 superado</translation>
    </message>
    <message>
        <source>Threshold 2 crossed</source>
        <translation>Umbral 2 superado</translation>
    </message>
    <message>
        <source>Both thresholds crossed</source>
        <translation>Ambos umbrales superados</translation>
    </message>
    <message>
        <source>No threshold crossed</source>
        <translation>Ningún umbral superado</translation>
    </message>
    <message>
        <source>No threshold active</source>
        <translation>Ningún umbral activo</translation>
    </message>
    <message>
        <source>Err: the test&apos;s data hold a code or value this field cannot show (an unknown range, type or metal, or a threshold too wide for its unit). The data are kept as they are.</source>
        <translation>Err: los datos de la prueba contienen un código o valor que este campo no puede mostrar (rango, tipo o metal desconocido, o un umbral demasiado grande para su unidad). Los datos se conservan tal cual.</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Eliminar	Del</translation>
    </message>
    <message>
        <source>Commen&amp;t...	Ctrl+T</source>
        <translation>Co&amp;mentario...	Ctrl+T</translation>
    </message>
    <message>
        <source>The clipboard holds no QX50 tests.</source>
        <translation>El portapapeles no contiene pruebas QX50.</translation>
    </message>
    <message>
        <source>The QX50 tests on the clipboard are damaged: %1</source>
        <translation>Las pruebas QX50 del portapapeles están dañadas: %1</translation>
    </message>
</context>
<context>
    <name>CQX50StatsPanel</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Crossed 1</source>
        <translation>Superado 1</translation>
    </message>
    <message>
        <source>Crossed 2</source>
        <translation>Superado 2</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Desv. típ.</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Crossed 1 and Crossed 2 count the tests whose threshold 1 or 2 is on and was crossed; the figures are those of the tests with a measure.</source>
        <translation>Superado 1 y Superado 2 cuentan las pruebas cuyo umbral 1 o 2 está activo y se ha superado; las cifras son las de las pruebas con medida.</translation>
    </message>
    <message>
        <source>Whole document</source>
        <translation>Todo el documento</translation>
    </message>
    <message>
        <source>No object selected</source>
        <translation>Ningún objeto seleccionado</translation>
    </message>
</context>
<context>
    <name>CQX50TreeView</name>
    <message>
        <source>, 1 error</source>
        <translation>, 1 error</translation>
    </message>
    <message>
        <source>, %1 errors</source>
        <translation>, %1 errores</translation>
    </message>
    <message>
        <source>%1 of the %2 tests of this object are measurement errors (&quot;Err&quot; in the Measure column): the instrument could not measure them.</source>
        <translation>%1 de las %2 pruebas de este objeto son errores de medida (&quot;Err&quot; en la columna Medida): el instrumento no pudo medirlas.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>CQX6xCommands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Cerrar el documento activo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
</context>
<context>
    <name>CQX6xDoc</name>
    <message>
        <source>Reading the bursts...</source>
        <translation>Leyendo las ráfagas...</translation>
    </message>
    <message>
        <source>Reading burst %1 of %2 (Burst %3)
%4 of %5 measurements read</source>
        <translation>Leyendo la ráfaga %1 de %2 (ráfaga %3)
%4 de %5 medidas leídas</translation>
    </message>
    <message>
        <source>1 burst erased from the instrument</source>
        <translation>1 ráfaga borrada del instrumento</translation>
    </message>
    <message>
        <source>%1 bursts erased from the instrument</source>
        <translation>%1 ráfagas borradas del instrumento</translation>
    </message>
    <message>
        <source>The document was closed during the reading: the bursts read are not kept, and no burst has been erased from the instrument memory.</source>
        <translation>El documento se cerró durante la lectura: las ráfagas leídas no se conservan y no se ha borrado ninguna ráfaga de la memoria del instrumento.</translation>
    </message>
    <message>
        <source>%1 of %2 bursts read; reading cancelled</source>
        <translation>%1 de %2 ráfagas leídas; lectura cancelada</translation>
    </message>
    <message>
        <source>1 burst read</source>
        <translation>1 ráfaga leída</translation>
    </message>
    <message>
        <source>%1 bursts read</source>
        <translation>%1 ráfagas leídas</translation>
    </message>
    <message>
        <source>The device went away: its cable or USB adapter was unplugged. %1 of %2 bursts read are kept in the document, and none was erased. Plug the instrument in again and connect with Instrument &gt; Connect.</source>
        <translation>El dispositivo ha desaparecido: se ha desenchufado su cable o su adaptador USB. Se han leído %1 de %2 ráfagas, que se conservan en el documento, y no se ha borrado ninguna. Vuelva a enchufar el instrumento y conéctese con Instrumento &gt; Conectar.</translation>
    </message>
    <message>
        <source>The reading was cancelled: no burst has been erased from the instrument memory.</source>
        <translation>Se ha cancelado la lectura: no se ha borrado ninguna ráfaga de la memoria del instrumento.</translation>
    </message>
    <message>
        <source>The document holding the bursts read is not saved, so no burst has been erased from the instrument memory.
Save the document, then erase the bursts.</source>
        <translation>El documento con las ráfagas leídas no está guardado, así que no se ha borrado ninguna ráfaga de la memoria del instrumento.
Guarde el documento y después borre las ráfagas.</translation>
    </message>
    <message>
        <source>1 burst read and erased from the instrument</source>
        <translation>1 ráfaga leída y borrada del instrumento</translation>
    </message>
    <message>
        <source>%1 bursts read, %2 erased from the instrument</source>
        <translation>%1 ráfagas leídas, %2 borradas del instrumento</translation>
    </message>
    <message>
        <source>The instrument&apos;s burst memory is erased</source>
        <translation>La memoria de ráfagas del instrumento está borrada</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to memory %2</source>
        <translation>Configuración &apos;%1&apos; enviada a la memoria %2</translation>
    </message>
    <message>
        <source>%1 configurations sent to the instrument&apos;s memories</source>
        <translation>%1 configuraciones enviadas a las memorias del instrumento</translation>
    </message>
    <message>
        <source>1 configuration read</source>
        <translation>1 configuración leída</translation>
    </message>
    <message>
        <source>%1 configurations read</source>
        <translation>%1 configuraciones leídas</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to the instrument</source>
        <translation>Configuración &apos;%1&apos; enviada al instrumento</translation>
    </message>
</context>
<context>
    <name>CQX6xFrame</name>
    <message>
        <source>Folders cannot nest more than %1 deep.</source>
        <translation>Las carpetas no pueden anidarse en más de %1 niveles.</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete these %1 elements</source>
        <translation>Confirme que desea eliminar estos %1 elementos</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete folder &quot;%1&quot;</source>
        <translation>Confirme que desea eliminar la carpeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete configuration &quot;%1&quot;</source>
        <translation>Confirme que desea eliminar la configuración &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete burst &quot;%1&quot;</source>
        <translation>Confirme que desea eliminar la ráfaga &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Print the statistics of the measurements</source>
        <translation>Imprimir las estadísticas de las medidas</translation>
    </message>
    <message>
        <source>The printer could not be used. Check it, then print again.</source>
        <translation>No se ha podido usar la impresora. Compruébela y vuelva a imprimir.</translation>
    </message>
</context>
<context>
    <name>CQX6xListView</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Desv. típ.</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>instrument: %1</source>
        <translation>instrumento: %1</translation>
    </message>
</context>
<context>
    <name>ObjectStatistics</name>
    <message>
        <source>Minimum:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Desviación típica:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Amplitud:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is not a QX50 document: only .d50 documents print from the command line. Open it and print it from its window.</source>
        <translation>%1 no es un documento QX50: solo los documentos .d50 se imprimen desde la línea de comandos. Ábralo e imprímalo desde su ventana.</translation>
    </message>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved.
%2

Choose another folder or name in the dialog that follows, or Cancel there to keep the document open as it is.</source>
        <translation>&quot;%1&quot; no se ha guardado.
%2

Elija otra carpeta u otro nombre en el diálogo siguiente, o pulse allí Cancelar para dejar el documento abierto tal como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the document: its file holds Western European characters only (Windows-1252). The text was left unchanged.</source>
        <translation>&quot;%1&quot; no se puede guardar en el documento: su archivo solo admite caracteres de Europa occidental (Windows-1252). El texto no se ha modificado.</translation>
    </message>
    <message>
        <source>Save &amp;graph as...</source>
        <translation>Guardar &amp;gráfico como...</translation>
    </message>
    <message>
        <source>Save the graph as a PNG image, an SVG drawing or a PDF</source>
        <translation>Guardar el gráfico como imagen PNG, dibujo SVG o PDF</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started. Check that it is switched on and set up, or print to a file.</source>
        <translation>No se ha podido iniciar la impresora &quot;%1&quot;. Compruebe que está encendida y configurada, o imprima en un archivo.</translation>
    </message>
    <message>
        <source>No printer is set up on this system. Set one up in the system&apos;s printer settings, or open the document and print it to a file.</source>
        <translation>No hay ninguna impresora configurada en este sistema. Configure una en los ajustes de impresoras del sistema, o abra el documento e imprímalo en un archivo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>No se ha podido iniciar la impresora &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The document holds no tests: there is nothing to print.</source>
        <translation>El documento no contiene pruebas: no hay nada que imprimir.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number.
Type a number, with &quot;%3&quot; as the decimal separator.</source>
        <translation>%1 &quot;%2&quot; no es un número.
Escriba un número con &quot;%3&quot; como separador decimal.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value of %3 or more.</source>
        <translation>%1 %2 está fuera de rango.
Escriba un valor de %3 o más.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value from %3 to %4.</source>
        <translation>%1 %2 está fuera de rango.
Escriba un valor de %3 a %4.</translation>
    </message>
</context>
<context>
    <name>QX50Print</name>
    <message>
        <source> Tests Meas. Errors Cr.1 Cr.2      Min      Max     Mean      Std dev         Span Unit</source>
        <translation>Prueb.  Med.   Err. Sup1 Sup2      Mín      Máx    Media   Desv. típ.     Amplitud Unidad</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>Burst</source>
        <translation>Ráfaga</translation>
    </message>
</context>
</TS>
