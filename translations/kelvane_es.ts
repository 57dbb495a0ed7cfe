<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BurstStatistics</name>
    <message>
        <source>instrument: %1</source>
        <translation>instrumento: %1</translation>
    </message>
    <message>
        <source>The stored measurements give another figure than the instrument sent, beyond the decimals it showed: some measurements may have been lost or changed.</source>
        <translation>Las medidas guardadas dan una cifra distinta de la enviada por el instrumento, más allá de los decimales que mostraba: puede que se hayan perdido o modificado algunas medidas.</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Estadísticas:</translation>
    </message>
    <message>
        <source>of the stored measurements</source>
        <translation>de las medidas guardadas</translation>
    </message>
    <message>
        <source>Counted:</source>
        <translation>Contadas:</translation>
    </message>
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
    <message>
        <source>Burst</source>
        <translation>Ráfaga</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kelvane Exploitation software</source>
        <translation>Acerca del software de explotación Kelvane</translation>
    </message>
    <message>
        <source>Exploitation software for microhmmeters QX50, QX61,QX62, QX63  et QX64</source>
        <translation>Software de explotación para los microóhmetros QX50, QX61, QX62, QX63 y QX64</translation>
    </message>
    <message>
        <source>About the instrument...</source>
        <translation>Acerca del instrumento...</translation>
    </message>
</context>
<context>
    <name>CBurstList</name>
    <message>
        <source>Bursts of the graph</source>
        <translation>Ráfagas del gráfico</translation>
    </message>
</context>
<context>
    <name>CConfigEmettreQX62_QX64</name>
    <message>
        <source>Emettre les configurations à l&apos;instrument</source>
        <translation>Enviar las configuraciones al instrumento</translation>
    </message>
    <message>
        <source>Configuration n°%1 :</source>
        <translation>Configuración n.º %1:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CConfigQX6X</name>
    <message>
        <source>Configuration &apos;%1&apos;</source>
        <translation>Configuración &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Current / Range</source>
        <translation>Corriente / Rango</translation>
    </message>
    <message>
        <source>Measurement cycle / Memory</source>
        <translation>Ciclo de medida / Memoria</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>The 10A current cannot be established continuously.

The CONTINUOUS Mode will be replaced by PULSED</source>
        <translation>La corriente de 10A no puede establecerse de forma continua.

El modo CONTINUO se sustituirá por PULSADO</translation>
    </message>
</context>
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
    <message>
        <source>Statistics between the cursors</source>
        <translation>Estadísticas entre los cursores</translation>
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
    <message>
        <source>serial no. %1</source>
        <translation>n.º de serie %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>The serial device behind this port</source>
        <translation>El dispositivo serie tras este puerto</translation>
    </message>
    <message>
        <source>device path, e.g. /dev/ttyUSB0</source>
        <translation>ruta del dispositivo, p. ej. /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>List the serial devices again</source>
        <translation>Volver a listar los dispositivos serie</translation>
    </message>
    <message>
        <source>Serial port:</source>
        <translation>Puerto serie:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Communication speed : (Bauds)</source>
        <translation>Velocidad de comunicación: (baudios)</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Dispositivo serie</translation>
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
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Left: Section :</source>
        <translation>Sección izquierda:</translation>
    </message>
    <message>
        <source>Central Section :</source>
        <translation>Sección central:</translation>
    </message>
    <message>
        <source>Right Section :</source>
        <translation>Sección derecha:</translation>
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
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>New calculated gain</source>
        <translation>Nueva ganancia calculada</translation>
    </message>
    <message>
        <source>Gain in the EEPROM</source>
        <translation>Ganancia en la EEPROM</translation>
    </message>
    <message>
        <source>New calculated offset</source>
        <translation>Nuevo offset calculado</translation>
    </message>
    <message>
        <source>Offset in the EEPROM</source>
        <translation>Offset en la EEPROM</translation>
    </message>
</context>
<context>
    <name>CDlgFileNew</name>
    <message>
        <source>New document</source>
        <translation>Nuevo documento</translation>
    </message>
    <message>
        <source>Read QX50 memories </source>
        <translation>Leer las memorias del QX50 </translation>
    </message>
    <message>
        <source>Create an empty document</source>
        <translation>Crear un documento vacío</translation>
    </message>
    <message>
        <source>Reading the instrument memory</source>
        <translation>Lectura de la memoria del instrumento</translation>
    </message>
    <message>
        <source>QX50 documents</source>
        <translation>Documentos QX50</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source> are not part of this version of Kelvane.</source>
        <translation>: no disponible en esta versión de Kelvane.</translation>
    </message>
</context>
<context>
    <name>CDlgIdentification</name>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation>Introduzca el código:</translation>
    </message>
</context>
<context>
    <name>CDlgInstrChoix</name>
    <message>
        <source>Do not ask in the future</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Select the instrument</source>
        <translation>Seleccione el instrumento</translation>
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
    <name>CDlgMenuDemarrage</name>
    <message>
        <source>Do not display this dialog box in future</source>
        <translation>No volver a mostrar este cuadro de diálogo</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Read QX50 memories</source>
        <translation>Leer las memorias del QX50</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
</context>
<context>
    <name>CDlgOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kelvane.</source>
        <translation>El idioma cambiará en el próximo inicio de Kelvane.</translation>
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
    <message>
        <source> Object / Test Number</source>
        <translation> Número de objeto / prueba</translation>
    </message>
    <message>
        <source> Measurement Value</source>
        <translation> Valor medido</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unidad</translation>
    </message>
    <message>
        <source>Measurement Type </source>
        <translation>Tipo de medida </translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>Umbral 1</translation>
    </message>
    <message>
        <source>Threshold 2</source>
        <translation>Umbral 2</translation>
    </message>
    <message>
        <source>Reference Temperature </source>
        <translation>Temperatura de referencia </translation>
    </message>
    <message>
        <source>Ambiente Temperature </source>
        <translation>Temperatura ambiente </translation>
    </message>
    <message>
        <source>Measured / Manual input Temperature</source>
        <translation>Temperatura medida / introducida</translation>
    </message>
    <message>
        <source>Metal type</source>
        <translation>Tipo de metal</translation>
    </message>
    <message>
        <source>Metal Alpha Value</source>
        <translation>Valor alfa del metal</translation>
    </message>
    <message>
        <source>Comment(Only 16 characters are printed</source>
        <translation>Comentario (solo se imprimen 16 caracteres</translation>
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
    <message>
        <source>Threshold 1 value</source>
        <translation>Valor del umbral 1</translation>
    </message>
    <message>
        <source>Threshold 2 value</source>
        <translation>Valor del umbral 2</translation>
    </message>
    <message>
        <source>Temperature the resistance is shown at</source>
        <translation>Temperatura a la que se muestra la resistencia</translation>
    </message>
    <message>
        <source>Ambient temperature entered by the user</source>
        <translation>Temperatura ambiente introducida por el usuario</translation>
    </message>
    <message>
        <source>Alpha coefficient of the other metal</source>
        <translation>Coeficiente alfa del otro metal</translation>
    </message>
</context>
<context>
    <name>CDlgSelBursts</name>
    <message>
        <source>Salves mémorisées dans l&apos;instrument</source>
        <translation>Ráfagas memorizadas en el instrumento</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Ráfaga</translation>
    </message>
    <message>
        <source>Mesurements count</source>
        <translation>Número de medidas</translation>
    </message>
    <message>
        <source>Measurement current</source>
        <translation>Corriente de medida</translation>
    </message>
    <message>
        <source>Burst %1</source>
        <translation>Ráfaga %1</translation>
    </message>
    <message>
        <source>Lire les salves sélectionnées sans les effacer de la mémoire de l&apos;instrument</source>
        <translation>Leer las ráfagas seleccionadas sin borrarlas de la memoria del instrumento</translation>
    </message>
    <message>
        <source>Lire les salves sélectionnées et les effacer de la mémoire de l&apos;instrument</source>
        <translation>Leer las ráfagas seleccionadas y borrarlas de la memoria del instrumento</translation>
    </message>
    <message>
        <source>Effacer les salves sélectionnées sans les lire</source>
        <translation>Borrar las ráfagas seleccionadas sin leerlas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bursts in the instrument memory</source>
        <translation>Ráfagas en la memoria del instrumento</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1
This is not a kind of document that Kelvane can open in this mode.

Kelvane opens QX50 documents (.d50) when it runs for the QX50, and QX6x documents (.qx6) when it runs for a QX6x model. File &gt; Instrument selection... changes the instrument for the next start.</source>
        <translation>%1
Kelvane no puede abrir este tipo de documento en este modo.

Kelvane abre documentos QX50 (.d50) cuando funciona para el QX50, y documentos QX6x (.qx6) cuando funciona para un modelo QX6x. Archivo &gt; Selección del instrumento... cambia el instrumento para el próximo inicio.</translation>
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
    <name>CDocument</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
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
    <message>
        <source>%1 is not plotted: its delay between measurements is not a positive number of seconds.</source>
        <translation>%1 no se representa: su intervalo entre medidas no es un número positivo de segundos.</translation>
    </message>
    <message>
        <source>%1: 1 measurement that is not a number is not plotted.</source>
        <translation>%1: 1 medida que no es un número no se representa.</translation>
    </message>
    <message>
        <source>%1: %2 measurements that are not numbers are not plotted.</source>
        <translation>%1: %2 medidas que no son números no se representan.</translation>
    </message>
    <message>
        <source>Put the selected bursts on scale Y1</source>
        <translation>Poner las ráfagas seleccionadas en la escala Y1</translation>
    </message>
    <message>
        <source>Put the selected bursts on scale Y2</source>
        <translation>Poner las ráfagas seleccionadas en la escala Y2</translation>
    </message>
    <message>
        <source>Y scale</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>Auto X</source>
        <translation>Auto X</translation>
    </message>
    <message>
        <source>Global View</source>
        <translation>Vista global</translation>
    </message>
    <message>
        <source>Connect points</source>
        <translation>Unir puntos</translation>
    </message>
    <message>
        <source>Display grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursores</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Anclado</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Mínimo de %1</translation>
    </message>
    <message>
        <source>Maximum of %1</source>
        <translation>Máximo de %1</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Mín/Máx</translation>
    </message>
    <message>
        <source>Auto %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not a number.</source>
        <translation>el %1 &quot;%2&quot; no es un número.</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>the minimum is not below the maximum.</source>
        <translation>el mínimo no es inferior al máximo.</translation>
    </message>
    <message>
        <source>the range is too small or too large to be drawn.</source>
        <translation>el intervalo es demasiado pequeño o demasiado grande para dibujarlo.</translation>
    </message>
    <message>
        <source>Y%1 keeps its range: %2
Please type two numbers, the minimum below the maximum.</source>
        <translation>Y%1 conserva su intervalo: %2
Escriba dos números, el mínimo por debajo del máximo.</translation>
    </message>
    <message>
        <source>The printer could not be used: nothing was printed.</source>
        <translation>No se ha podido usar la impresora: no se ha impreso nada.</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Curve of cursor %1</source>
        <translation>Curva del cursor %1</translation>
    </message>
    <message>
        <source>X of cursor %1</source>
        <translation>X del cursor %1</translation>
    </message>
    <message>
        <source>Y of cursor %1</source>
        <translation>Y del cursor %1</translation>
    </message>
    <message>
        <source>X from cursor 1 to cursor 2</source>
        <translation>X del cursor 1 al cursor 2</translation>
    </message>
    <message>
        <source>Y from cursor 1 to cursor 2</source>
        <translation>Y del cursor 1 al cursor 2</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kelvane Help</source>
        <translation>Ayuda de Kelvane</translation>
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
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>

The program &quot;%1&quot; (process %2) is using this device. Close it and connect again.</source>
        <translation>

El programa &quot;%1&quot; (proceso %2) está usando este dispositivo. Ciérrelo y vuelva a conectar.</translation>
    </message>
    <message>
        <source>

Another program is using this device. Close it and connect again.</source>
        <translation>

Otro programa está usando este dispositivo. Ciérrelo y vuelva a conectar.</translation>
    </message>
    <message>
        <source>

The device went away: its cable or USB adapter was unplugged. Plug it in again and connect.</source>
        <translation>

El dispositivo ha desaparecido: se ha desenchufado su cable o su adaptador USB. Vuelva a enchufarlo y conecte.</translation>
    </message>
    <message>
        <source>

This device does not exist. Choose another device in the connection dialog.</source>
        <translation>

Este dispositivo no existe. Elija otro dispositivo en el diálogo de conexión.</translation>
    </message>
    <message>
        <source>

This is not a serial device. Choose another device in the connection dialog.</source>
        <translation>

No es un dispositivo serie. Elija otro dispositivo en el diálogo de conexión.</translation>
    </message>
    <message>
        <source>Your user account may not use this serial device. On most systems serial devices belong to the group &quot;dialout&quot;: join it with
    sudo usermod -aG dialout $USER
then log out and in again.</source>
        <translation>Su cuenta de usuario no puede usar este dispositivo serie. En la mayoría de los sistemas, los dispositivos serie pertenecen al grupo &quot;dialout&quot;: únase a él con
    sudo usermod -aG dialout $USER
y después cierre la sesión y vuelva a iniciarla.</translation>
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
    <message>
        <source>

No serial port is chosen. Choose one of COM1 to COM8 in the connection dialog.</source>
        <translation>

No se ha elegido ningún puerto serie. Elija uno de COM1 a COM8 en el diálogo de conexión.</translation>
    </message>
    <message>
        <source>

No line rate is chosen. Choose 4800, 9600 or 19200 baud in the connection dialog.</source>
        <translation>

No se ha elegido ninguna velocidad. Elija 4800, 9600 o 19200 baudios en el diálogo de conexión.</translation>
    </message>
    <message>
        <source>

%1: check that the instrument is switched on and connected to this device, and that its line rate is the one chosen (%2 baud).</source>
        <translation>

%1: compruebe que el instrumento está encendido y conectado a este dispositivo, y que su velocidad es la elegida (%2 baudios).</translation>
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
    <message>
        <source>Instrument selection...</source>
        <translation>Selección del instrumento...</translation>
    </message>
    <message>
        <source>Choose the instrument kind of the next start</source>
        <translation>Elegir el tipo de instrumento del próximo inicio</translation>
    </message>
    <message>
        <source>&amp;New...	Ctrl+N</source>
        <translation>&amp;Nuevo...	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>&amp;Cerrar	Ctrl+W</translation>
    </message>
    <message>
        <source>Close the active document window</source>
        <translation>Cerrar la ventana del documento activo</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configurar i&amp;mpresora...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambiar la impresora y las opciones de impresión</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir el documento activo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Mostrar páginas completas</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Salir	Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pregunta si se guardan los documentos</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Cortar la selección y ponerla en el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Copiar la selección y ponerla en el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert clipboard contents</source>
        <translation>Insertar el contenido del portapapeles</translation>
    </message>
    <message>
        <source>&amp;Connect	Ctrl+I</source>
        <translation>&amp;Conectar	Ctrl+I</translation>
    </message>
    <message>
        <source>Connect to the instrument</source>
        <translation>Conectar con el instrumento</translation>
    </message>
    <message>
        <source>&amp;Disconnect	Ctrl+K</source>
        <translation>&amp;Desconectar	Ctrl+K</translation>
    </message>
    <message>
        <source>Disconnect from the instrument</source>
        <translation>Desconectar del instrumento</translation>
    </message>
    <message>
        <source>Program QX50...</source>
        <translation>Programar el QX50...</translation>
    </message>
    <message>
        <source>Program the measuring set-up of the instrument</source>
        <translation>Programar la configuración de medida del instrumento</translation>
    </message>
    <message>
        <source>Adjustment...</source>
        <translation>Ajuste...</translation>
    </message>
    <message>
        <source>Adjust the measuring ranges (access code)</source>
        <translation>Ajustar los rangos de medida (código de acceso)</translation>
    </message>
    <message>
        <source>Read memories...</source>
        <translation>Leer memorias...</translation>
    </message>
    <message>
        <source>Read the objects stored in the instrument</source>
        <translation>Leer los objetos guardados en el instrumento</translation>
    </message>
    <message>
        <source>Delete memories...</source>
        <translation>Borrar memorias...</translation>
    </message>
    <message>
        <source>Delete objects stored in the instrument</source>
        <translation>Borrar objetos guardados en el instrumento</translation>
    </message>
    <message>
        <source>&amp;New window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>Open another window on the active document</source>
        <translation>Abrir otra ventana del documento activo</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Arrange the document windows so that they overlap</source>
        <translation>Organizar las ventanas de documento superpuestas</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Arrange the document windows side by side</source>
        <translation>Organizar las ventanas de documento una al lado de otra</translation>
    </message>
    <message>
        <source>Ne&amp;xt Window	Ctrl+F6</source>
        <translation>Ventana si&amp;guiente	Ctrl+F6</translation>
    </message>
    <message>
        <source>Activate the next document window</source>
        <translation>Activar la ventana de documento siguiente</translation>
    </message>
    <message>
        <source>Pre&amp;vious Window	Ctrl+Shift+F6</source>
        <translation>Ventana an&amp;terior	Ctrl+Shift+F6</translation>
    </message>
    <message>
        <source>Activate the previous document window</source>
        <translation>Activar la ventana de documento anterior</translation>
    </message>
    <message>
        <source>&amp;Tools Bar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de es&amp;tado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>&amp;Starting Assistant...</source>
        <translation>&amp;Asistente de inicio...</translation>
    </message>
    <message>
        <source>Show the start-up assistant</source>
        <translation>Mostrar el asistente de inicio</translation>
    </message>
    <message>
        <source>&amp;Searches for help on..</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Abrir la guía del usuario</translation>
    </message>
    <message>
        <source>About &amp;Kelvane...</source>
        <translation>A&amp;cerca de Kelvane...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar la información del programa, el número de versión y el copyright</translation>
    </message>
    <message>
        <source>About ZARN</source>
        <translation>Acerca de ZARN</translation>
    </message>
    <message>
        <source>About the maker of the instrument</source>
        <translation>Acerca del fabricante del instrumento</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>Ay&amp;uda	F1</translation>
    </message>
    <message>
        <source>Help on an item</source>
        <translation>Ayuda sobre un elemento</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Mostrar ayuda sobre los botones, menús y ventanas en que se haga clic</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Instrumento</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;pciones...</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Elegir el idioma del programa</translation>
    </message>
</context>
<context>
    <name>CPropAlarQX6X</name>
    <message>
        <source>On</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Limit %1</source>
        <translation>Límite %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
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
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histéresis</translation>
    </message>
    <message>
        <source> Value</source>
        <translation> Valor</translation>
    </message>
    <message>
        <source> Hysteresis</source>
        <translation> Histéresis</translation>
    </message>
</context>
<context>
    <name>CPropCurCalQX6X</name>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reference voltage:</source>
        <translation>Tensión de referencia:</translation>
    </message>
    <message>
        <source>Reference resistance:</source>
        <translation>Resistencia de referencia:</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>Modo de corriente</translation>
    </message>
    <message>
        <source>Unit of the reference resistance</source>
        <translation>Unidad de la resistencia de referencia</translation>
    </message>
</context>
<context>
    <name>CPropDiversQX6X</name>
    <message>
        <source>R0 Value</source>
        <translation>Valor R0</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source> Analog Output</source>
        <translation> Salida analógica</translation>
    </message>
    <message>
        <source>2.5V Output</source>
        <translation>Salida 2,5V</translation>
    </message>
    <message>
        <source>0V Output</source>
        <translation>Salida 0V</translation>
    </message>
    <message>
        <source>Ohm/km Display</source>
        <translation>Visualización Ohm/km</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Cable length:</source>
        <translation>Longitud del cable:</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>Strands count:</source>
        <translation>Número de hilos:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Relative Measurements:</source>
        <translation>Medidas relativas:</translation>
    </message>
    <message>
        <source>Analog Limitation:</source>
        <translation>Limitación analógica:</translation>
    </message>
    <message>
        <source>Special Function:</source>
        <translation>Función especial:</translation>
    </message>
    <message>
        <source>R0 Value:</source>
        <translation>Valor R0:</translation>
    </message>
    <message>
        <source>2.5V Output R =</source>
        <translation>Salida 2,5V R =</translation>
    </message>
    <message>
        <source>0V Output R =</source>
        <translation>Salida 0V R =</translation>
    </message>
</context>
<context>
    <name>CPropMemQX6X</name>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Measurements count:</source>
        <translation>Número de medidas:</translation>
    </message>
    <message>
        <source>Delay after start:</source>
        <translation>Retardo tras el inicio:</translation>
    </message>
    <message>
        <source>Current settling time:</source>
        <translation>Estabilización de corriente:</translation>
    </message>
    <message>
        <source>Delay between measurements:</source>
        <translation>Intervalo entre medidas:</translation>
    </message>
    <message>
        <source>Memory recording:</source>
        <translation>Registro en memoria:</translation>
    </message>
</context>
<context>
    <name>CPropTempQX6X</name>
    <message>
        <source>Ambiant temperature:</source>
        <translation>Temperatura ambiente:</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Temperature coefficient:</source>
        <translation>Coeficiente de temperatura:</translation>
    </message>
    <message>
        <source>Rt Memory selection:</source>
        <translation>Selección de memoria Rt:</translation>
    </message>
    <message>
        <source>Temperature compensation/ Heating Measurement:</source>
        <translation>Compensación de temperatura/ Medida de calentamiento:</translation>
    </message>
    <message>
        <source>Measurement Period:</source>
        <translation>Periodo de medida:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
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
    <message>
        <source>Tests of the selected object</source>
        <translation>Pruebas del objeto seleccionado</translation>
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
    <message>
        <source>Statistics of the objects</source>
        <translation>Estadísticas de los objetos</translation>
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
    <message>
        <source> (%1 tests)</source>
        <translation> (%1 pruebas)</translation>
    </message>
    <message>
        <source>Objects of the document</source>
        <translation>Objetos del documento</translation>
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
    <message>
        <source>Send to the instrument configuration &apos;%1&apos; ?</source>
        <translation>¿Enviar al instrumento la configuración &apos;%1&apos;?</translation>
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
    <message>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Rename the selected element</source>
        <translation>Cambiar el nombre del elemento seleccionado</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Cortar la selección y ponerla en el portapapeles</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Copiar la selección y ponerla en el portapapeles</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s elements into the current folder</source>
        <translation>Insertar los elementos del portapapeles en la carpeta actual</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Eliminar la selección</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Add a new folder to the current folder</source>
        <translation>Añadir una carpeta nueva a la carpeta actual</translation>
    </message>
    <message>
        <source>&amp;New configuration</source>
        <translation>&amp;Nueva configuración</translation>
    </message>
    <message>
        <source>Add a new configuration to the current folder</source>
        <translation>Añadir una configuración nueva a la carpeta actual</translation>
    </message>
    <message>
        <source>Edit configuration...</source>
        <translation>Editar configuración...</translation>
    </message>
    <message>
        <source>Edit the settings of the selected configuration</source>
        <translation>Editar los ajustes de la configuración seleccionada</translation>
    </message>
    <message>
        <source>Send programming to the instrument...</source>
        <translation>Enviar programación al instrumento...</translation>
    </message>
    <message>
        <source>Send configurations to the instrument</source>
        <translation>Enviar configuraciones al instrumento</translation>
    </message>
    <message>
        <source>Read programming from the instrument...</source>
        <translation>Leer programación del instrumento...</translation>
    </message>
    <message>
        <source>Read the instrument&apos;s configurations into the current folder</source>
        <translation>Leer las configuraciones del instrumento en la carpeta actual</translation>
    </message>
    <message>
        <source>&amp;Read instrument memory...</source>
        <translation>&amp;Leer memoria del instrumento...</translation>
    </message>
    <message>
        <source>Read the bursts recorded in the instrument into the current folder</source>
        <translation>Leer las ráfagas registradas en el instrumento en la carpeta actual</translation>
    </message>
    <message>
        <source>Erase memory...</source>
        <translation>Borrar memoria...</translation>
    </message>
    <message>
        <source>Erase the bursts recorded in the instrument</source>
        <translation>Borrar las ráfagas registradas en el instrumento</translation>
    </message>
    <message>
        <source>Graph view</source>
        <translation>Vista gráfica</translation>
    </message>
    <message>
        <source>Plot the bursts of the current folder</source>
        <translation>Representar las ráfagas de la carpeta actual</translation>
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
    <message>
        <source>Contents of the selected folder</source>
        <translation>Contenido de la carpeta seleccionada</translation>
    </message>
</context>
<context>
    <name>CQX6xTreeView</name>
    <message>
        <source>Folders of the document</source>
        <translation>Carpetas del documento</translation>
    </message>
</context>
<context>
    <name>DescriptionPrint</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Página %1/%2</translation>
    </message>
    <message>
        <source>The page is too small for the header and one line of the description: each page prints one line. Choose a larger paper size.</source>
        <translation>La página es demasiado pequeña para el encabezado y una línea de la descripción: cada página imprime una línea. Elija un tamaño de papel mayor.</translation>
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
    <message>
        <source>Tests: %1, measured: %2, errors: %3</source>
        <translation>Pruebas: %1, medidas: %2, errores: %3</translation>
    </message>
    <message>
        <source>Threshold 1 crossed: %1, threshold 2 crossed: %2</source>
        <translation>Umbral 1 superado: %1, umbral 2 superado: %2</translation>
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
    <message>
        <source>The header and footer leave no room for the table: each page prints one row over them. Shorten the header or footer texts.</source>
        <translation>El encabezado y el pie no dejan sitio para la tabla: cada página imprime una fila encima de ellos. Acorte los textos del encabezado o del pie.</translation>
    </message>
    <message>
        <source>The page is too small for one line of print: each page prints one row, cut at the page&apos;s edge. Choose a larger paper size.</source>
        <translation>La página es demasiado pequeña para una línea de impresión: cada página imprime una fila, cortada en el borde de la página. Elija un tamaño de papel mayor.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>N°	Burst	Unit	Scale.	</source>
        <translation>N.º	Ráfaga	Unidad	Escala	</translation>
    </message>
    <message>
        <source>Kelvane for QX50</source>
        <translation>Kelvane para QX50</translation>
    </message>
    <message>
        <source>Kelvane for QX6x</source>
        <translation>Kelvane para QX6x</translation>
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
        <translation>No inductivo</translation>
    </message>
    <message>
        <source>Selfic</source>
        <translation>Inductivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Object </source>
        <translation>Objeto </translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Measurment type error!</source>
        <translation>¡Error en el tipo de medida!</translation>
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
        <translation>Fijado</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Err</source>
        <translation>Err</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Alu</source>
        <translation>Alu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Metal type Error !</source>
        <translation>¡Error en el tipo de metal!</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>Umbral 1</translation>
    </message>
    <message>
        <source>Threshold  2</source>
        <translation>Umbral 2</translation>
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
        <translation>Modo</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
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
        <source>Invalide operation.</source>
        <translation>Operación no válida.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Threshold 1: </source>
        <translation>Umbral 1: </translation>
    </message>
    <message>
        <source>Threshold 2: </source>
        <translation>Umbral 2: </translation>
    </message>
    <message>
        <source>Obj/Test</source>
        <translation>Obj./Prueba</translation>
    </message>
    <message>
        <source>Instrument not connected.
Do you want connect ?</source>
        <translation>Instrumento no conectado.
¿Desea conectarlo?</translation>
    </message>
    <message>
        <source>Object number</source>
        <translation>Número de objeto</translation>
    </message>
    <message>
        <source>Tests number</source>
        <translation>Número de pruebas</translation>
    </message>
    <message>
        <source>Do you want to delete object %d  from memory ?</source>
        <translation>¿Desea borrar el objeto %d de la memoria?</translation>
    </message>
    <message>
        <source>Do you want to delete all object from memory ? </source>
        <translation>¿Desea borrar todos los objetos de la memoria? </translation>
    </message>
    <message>
        <source>No selected object.</source>
        <translation>Ningún objeto seleccionado.</translation>
    </message>
    <message>
        <source>Element deleting confirmation  ?</source>
        <translation>¿Confirma la eliminación del elemento?</translation>
    </message>
    <message>
        <source>Objet name</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message>
        <source>Threshold number error </source>
        <translation>Error en el número de umbral </translation>
    </message>
    <message>
        <source>QX50 memories reading. </source>
        <translation>Lectura de las memorias del QX50. </translation>
    </message>
    <message>
        <source>QX50 memories deleting. </source>
        <translation>Borrado de las memorias del QX50. </translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Nuevo objeto</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Error : Communication already established. </source>
        <translation>Error: la comunicación ya está establecida. </translation>
    </message>
    <message>
        <source>Invalid pass code.
Please refer to maintenance manual for acces code.</source>
        <translation>Código de acceso no válido.
Consulte el código de acceso en el manual de mantenimiento.</translation>
    </message>
    <message>
        <source>The clearing of adjustment values counter will initializes QX50 :.  
	- Default programming. 
	- Delete memories.  
	- Communication RS is off. 
 Do you want to continue? </source>
        <translation>La puesta a cero del contador de ajustes reinicializa el QX50:  
	- Programación por defecto. 
	- Borrado de las memorias.  
	- Comunicación RS desactivada. 
 ¿Desea continuar? </translation>
    </message>
    <message>
        <source>Ambiante temperature error.</source>
        <translation>Error en la temperatura ambiente.</translation>
    </message>
    <message>
        <source>Temperature unit error. </source>
        <translation>Error en la unidad de temperatura. </translation>
    </message>
    <message>
        <source>Temperature setting error. </source>
        <translation>Error en la configuración de temperatura. </translation>
    </message>
    <message>
        <source>Alpha setting error.</source>
        <translation>Error en el valor de alfa.</translation>
    </message>
    <message>
        <source>Threshold unit error. </source>
        <translation>Error en la unidad del umbral. </translation>
    </message>
    <message>
        <source>Threshold way error. </source>
        <translation>Error en el sentido del umbral. </translation>
    </message>
    <message>
        <source>Error communication already off. </source>
        <translation>Error: la comunicación ya está cortada. </translation>
    </message>
    <message>
        <source>Adjustment command failure
instrument gave folloving message : %1.</source>
        <translation>Fallo del comando de ajuste
el instrumento dio el mensaje siguiente: %1.</translation>
    </message>
    <message>
        <source>Adjustment failure.
Measurments must be too far from theorical value
Theorical value: %1
Measured value: %2</source>
        <translation>Fallo del ajuste.
Las medidas deben de estar demasiado lejos del valor teórico
Valor teórico: %1
Valor medido: %2</translation>
    </message>
    <message>
        <source>Range  %1 adjusted with succes.</source>
        <translation>Rango %1 ajustado correctamente.</translation>
    </message>
    <message>
        <source>Measurment error:
Instrument gave following measurment error: %1</source>
        <translation>Error de medida:
el instrumento dio el siguiente error de medida: %1</translation>
    </message>
    <message>
        <source>To use the software, you must switch on the RS connection on the instrument, in PC mode. Press on to go on. Press cancel to close the dialog box. </source>
        <translation>Para usar el software, debe activar la conexión RS del instrumento en modo PC. Pulse Aceptar para seguir. Pulse Cancelar para cerrar el cuadro de diálogo. </translation>
    </message>
    <message>
        <source>Save the adjustment point ?</source>
        <translation>¿Guardar el punto de ajuste?</translation>
    </message>
    <message>
        <source>PT100 range must be adjust with 2 points.
This first point is set locally.
Please set a second point in order to transmit simultaneously the 2 points to the instrument. </source>
        <translation>El rango PT100 debe ajustarse con 2 puntos.
Este primer punto se guarda localmente.
Fije un segundo punto para transmitir los 2 puntos a la vez al instrumento. </translation>
    </message>
    <message>
        <source>The 2 adjustment points will be transmit to the instrument:
Point 1:  Applied:	%s	measure:	%s
Point 2:  Applied:	%s	measure:	%s</source>
        <translation>Los 2 puntos de ajuste se transmitirán al instrumento:
Punto 1:  Aplicado:	%s	medido:	%s
Punto 2:  Aplicado:	%s	medido:	%s</translation>
    </message>
    <message>
        <source>Adjustment failure.
Measurements must be to far from theorical value
Point 1 theorical : 	%s	Point 1 measured:	%s
Point 2 theorical : 	%s	Point 2 measured:	%s</source>
        <translation>Fallo del ajuste.
Las medidas deben de estar demasiado lejos del valor teórico
Punto 1 teórico: 	%s	Punto 1 medido:	%s
Punto 2 teórico: 	%s	Punto 2 medido:	%s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>The serial port is not open.</source>
        <translation>El puerto serie no está abierto.</translation>
    </message>
    <message>
        <source>No answer from the instrument!</source>
        <translation>¡No hay respuesta del instrumento!</translation>
    </message>
    <message>
        <source>Communication erreur.</source>
        <translation>Error de comunicación.</translation>
    </message>
    <message>
        <source>The following command has been rejected by the instrument:
Command: %s
Answer from the instrument: %s
</source>
        <translation>El instrumento ha rechazado el siguiente comando:
Comando: %s
Respuesta del instrumento: %s
</translation>
    </message>
    <message>
        <source>Dont understand the instrument answer.
Request: %s
Answer: %s</source>
        <translation>No se entiende la respuesta del instrumento.
Petición: %s
Respuesta: %s</translation>
    </message>
    <message>
        <source>QX61 and QX62 don&apos;t have 10uA current range.
This configuration can&apos;t be sent to the instrument.
</source>
        <translation>QX61 y QX62 no tienen el rango de corriente de 10uA.
Esta configuración no se puede enviar al instrumento.
</translation>
    </message>
    <message>
        <source>QX63 and QX64 don&apos;t have 10A current range.
This configuration can&apos;t be sent to the instrument.
</source>
        <translation>QX63 y QX64 no tienen el rango de corriente de 10A.
Esta configuración no se puede enviar al instrumento.
</translation>
    </message>
    <message>
        <source>The connected instrument seems not to be an QX61, QX62, QX63 or QX64 micrometer.
</source>
        <translation>El instrumento conectado no parece ser un microóhmetro QX61, QX62, QX63 o QX64.
</translation>
    </message>
    <message>
        <source>The software edition of the connected instrument cannot be read.
</source>
        <translation>No se puede leer la versión de software del instrumento conectado.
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
        <translation>El nuevo tipo de instrumento se aplicará al reiniciar la aplicación.
¿Desea salir ahora?</translation>
    </message>
    <message>
        <source>The type of the connected instrument cannot be resolved!

Expected type: &quot;%s&quot;
Connected instrument reference: &quot;%s&quot;

Please confirm that it is of the expected type ?</source>
        <translation>¡No se puede determinar el tipo del instrumento conectado!

Tipo esperado: &quot;%s&quot;
Referencia del instrumento conectado: &quot;%s&quot;

¿Confirma que es del tipo esperado?</translation>
    </message>
    <message>
        <source>The connected instrument has not the expected type.

Expected type: &quot;%s&quot;
Found type: &quot;%s&quot;

Do you want to continue with this instrument ?</source>
        <translation>El instrumento conectado no es del tipo esperado.

Tipo esperado: &quot;%s&quot;
Tipo encontrado: &quot;%s&quot;

¿Desea continuar con este instrumento?</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Fabricante: </translation>
    </message>
    <message>
        <source>Model : </source>
        <translation>Modelo: </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Número de serie: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>About the instrument</source>
        <translation>Acerca del instrumento</translation>
    </message>
</context>
</TS>
