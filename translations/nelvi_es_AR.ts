<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_AR" sourcelanguage="pt_BR">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Aguarde, procesando información...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>FrameIpRestricao</name>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
</context>
<context>
    <name>FrameNotificacaoTavrin</name>
    <message>
        <source>DIRECIONADO</source>
        <translation>DIRIGIDO</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Señal dirigida</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Señal retirada</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Concluido por</translation>
    </message>
    <message>
        <source>Data início</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Concluir todas las notificaciones</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todas puede concluir notificaciones que no se estén mostrando. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Patente </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Concluí­do em</source>
        <translation>Concluido el</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaJaEmbarcada</name>
    <message>
        <source>Copiar área</source>
        <translation>Copiar área</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Digite o nome da nova área:</source>
        <translation>Escriba el nombre del área nueva:</translation>
    </message>
    <message>
        <source>Esse nome de área já existe</source>
        <translation>Ese nombre de área ya existe</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de Áreas</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de áreas:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del área</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Data de Alteração</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Importar Área</source>
        <translation>Importar Área</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pré-cerca</source>
        <translation>Precerca</translation>
    </message>
    <message>
        <source>Área de Risco</source>
        <translation>Área de Riesgo</translation>
    </message>
    <message>
        <source>(Sentido da Via)</source>
        <translation>(Sentido de la vía)</translation>
    </message>
    <message>
        <source>Áreas Importadas</source>
        <translation>Áreas Importadas</translation>
    </message>
    <message>
        <source>Deseja exibir todas as áreas no Mapa Online?</source>
        <translation>¿Desea mostrar todas las áreas en el Mapa Online?</translation>
    </message>
    <message>
        <source>Necessário selecionar pelo menos uma área.</source>
        <translation>Es necesario seleccionar al menos un área.</translation>
    </message>
    <message>
        <source>Só é permitido editar uma área com sentido da via por vez</source>
        <translation>Solo se permite editar un área con sentido de la vía por vez</translation>
    </message>
    <message>
        <source>Deseja realmente excluir as áreas selecionadas?</source>
        <translation>¿Realmente desea eliminar las áreas seleccionadas?</translation>
    </message>
    <message>
        <source>Para copiar é necessário selecionar apenas uma área.</source>
        <translation>Para copiar es necesario seleccionar solo un área.</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>El archivo seleccionado excede el tamaño máximo de "</translation>
    </message>
    <message>
        <source>O arquivo excede o limite de 5000 áreas.</source>
        <translation>El archivo excede el límite de 5000 áreas.</translation>
    </message>
    <message>
        <source>Falha no envio das áreas: a sessão terminou antes de o servidor confirmar %1 de %2 áreas.</source>
        <translation>Falló el envío de las áreas: la sesión terminó antes de que el servidor confirmara %1 de %2 áreas.</translation>
    </message>
    <message>
        <source>Área "%1": %2</source>
        <translation>Área "%1": %2</translation>
    </message>
    <message>
        <source>O servidor recusou %1 de %2 áreas:</source>
        <translation>El servidor rechazó %1 de %2 áreas:</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 segundos: %2 de %3 áreas não foram confirmadas.</source>
        <translation>El servidor no respondió en %1 segundos: %2 de %3 áreas no fueron confirmadas.</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Por favor seleccione una justificación</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Eliminar justificación</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, "</source>
        <translation>¿Realmente desea eliminar la justificación, "</translation>
    </message>
    <message>
        <source>"?</source>
        <translation>"?</translation>
    </message>
</context>
<context>
    <name>FrmRelGruposVeiculos</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Seleção máxima de %1 itens</source>
        <translation>Selección máxima de %1 ítems</translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehículos</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</source>
        <translation>Indique si el grupo contendrá áreas con reglas (sentido de la vía) o no.</translation>
    </message>
    <message>
        <source>com regras</source>
        <translation>con reglas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Muestra la ayuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Muestra la versión</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Archivo donde escribir el log</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Puerto de conexión en el servidor</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Error de sintaxis.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Archivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error al cargar el archivo de idioma para el locale: %1</translation>
    </message>
    <message>
        <source>Porta inválida: "%1" (aceita de %2 a %3).</source>
        <translation>Puerto inválido: "%1" (se acepta de %2 a %3).</translation>
    </message>
    <message>
        <source>nenhum nome de arquivo</source>
        <translation>ningún nombre de archivo</translation>
    </message>
    <message>
        <source>Erro %1 ao abrir "%2": %3</source>
        <translation>Error %1 al abrir "%2": %3</translation>
    </message>
    <message>
        <source>Inicia debug:
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</source>
        <translation>Inicia debug:
	(1): Entrada y salida de los métodos y funciones
	(2): Errores encontrados
	(4): Manejo de bases de datos
	(8): Pruebas
	(16): Comunicación de red
	(32): Escribir en archivo
	(64): Escribir en pantalla
</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível</source>
        <translation>Video no disponible</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Disponible</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WinHttpHelper</name>
    <message>
        <source>URL vazia</source>
        <translation>URL vacía</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Host vacío</translation>
    </message>
    <message>
        <source>Status HTTP %1</source>
        <translation>Estado HTTP %1</translation>
    </message>
</context>
<context>
    <name>abasRegraAvd</name>
    <message>
        <source>Desengate:</source>
        <translation>Desenganche:</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Sensor de puerta del conductor:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Sirena:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Sensor de puertas:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Sensor de puerta del acompañante:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Zumbador:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Sensor de puerta de carga;</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Sensor de puerta de carga:</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Sensor de puerta trasera de carga:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Balizas:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Traba de quinta rueda:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Sensor de puerta lateral de carga:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Traba de puerta de carga:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Traba de puerta lateral de carga:</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Traba de puerta trasera de carga:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Bloqueo:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Prendido</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>Inversión de estado</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>En modo seguro</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Fuera de modo seguro</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Cambio de modo</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Fuera de modo seguro</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logueado</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Relogin</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Deslogueado</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Coacción</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Maniobra</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Diseño:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation>Operación:</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Entrar en operación</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Salir de operación</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Estar en operación</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horómetro:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Identificación del conductor:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Horario inicial:</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>Horario final:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Área/Punto/Cerco</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Grupo de puntos:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Cerco de ruta:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Ruta inversa</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Ruta de escape</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetría</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Falla de presión de aceite</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Encendido sin giro</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Exceso de revoluciones</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Embrague</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Exceso de ralentí</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Falla de temperatura del refrigerante</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Punto muerto en marcha</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Exceso de velocidad</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Tensión del alternador</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Limpiaparabrisas:</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Freno motor:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Caja de cambios:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Motor en marcha:</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Cambiar configuraciones</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Poner a cero contadores de acciones</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Ejecutar acciones al final</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Delta de telemetría:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Iniciar y cerrar</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urbano/Ruta:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urbano</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Máxima urbana (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Máxima urbana con lluvia (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Máxima en ruta (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Máxima en ruta con lluvia (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Cambiar intervalo de posicionamiento</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Encendido prendido GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Encendido apagado GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Encendido prendido satelital (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Encendido apagado satelital (s):</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicación con el conductor</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Reproducir audio:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Control de cámaras</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Control de imagen:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Solicitar imagen y grabar</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Solicitar imagen, grabar y enviar por GPRS</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>Cámara 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>Cámara 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation>Cámara 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation>Cámara 4</translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Intervalo de imágenes (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Cantidad de imágenes:</translation>
    </message>
</context>
<context>
    <name>abridorVideo</name>
    <message>
        <source>html vazio</source>
        <translation>html vacío</translation>
    </message>
    <message>
        <source>nenhum navegador disponível</source>
        <translation>ningún navegador disponible</translation>
    </message>
    <message>
        <source>endpoint vazio</source>
        <translation>endpoint vacío</translation>
    </message>
    <message>
        <source>token vazio</source>
        <translation>token vacío</translation>
    </message>
    <message>
        <source>tipo vazio</source>
        <translation>tipo vacío</translation>
    </message>
    <message>
        <source>expira=0</source>
        <translation>expira=0</translation>
    </message>
    <message>
        <source>token expirado</source>
        <translation>token vencido</translation>
    </message>
    <message>
        <source>token recusado</source>
        <translation>token rechazado</translation>
    </message>
    <message>
        <source>o serviço não enviou o token</source>
        <translation>el servicio no envió el token</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error al obtener el último video de la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>o navegador não abriu a página</source>
        <translation>el navegador no abrió la página</translation>
    </message>
</context>
<context>
    <name>apresentador</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>areaTrabalho</name>
    <message>
        <source>Nenhum navegador deste computador abre o endereço: %1</source>
        <translation>Ningún navegador de esta computadora abre la dirección: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o endereço: %1</source>
        <translation>No se pudo abrir la dirección: %1</translation>
    </message>
</context>
<context>
    <name>arquivoEscolhido</name>
    <message>
        <source>O arquivo "%1" não é um arquivo comum (uma pasta, um FIFO ou um dispositivo) e não pode ser aberto.</source>
        <translation>El archivo "%1" no es un archivo común (una carpeta, un FIFO o un dispositivo) y no se puede abrir.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem %2 bytes; o máximo é %3 bytes.</source>
        <translation>El archivo "%1" tiene %2 bytes; el máximo es %3 bytes.</translation>
    </message>
    <message>
        <source>O arquivo "%1" não existe.</source>
        <translation>El archivo "%1" no existe.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo "%1": %2</source>
        <translation>No se pudo leer el archivo "%1": %2</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem mais de %2 bytes.</source>
        <translation>El archivo "%1" tiene más de %2 bytes.</translation>
    </message>
    <message>
        <source>O arquivo "%1" não contém uma imagem válida.</source>
        <translation>El archivo "%1" no contiene una imagen válida.</translation>
    </message>
    <message>
        <source>A imagem "%1" mede %2 x %3 pixels; o máximo é %4 x %5.</source>
        <translation>La imagen "%1" mide %2 x %3 píxeles; el máximo es %4 x %5.</translation>
    </message>
    <message>
        <source>Não é possível gravar em "%1": não é um arquivo comum (uma pasta, um FIFO ou um dispositivo).</source>
        <translation>No se puede grabar en "%1": no es un archivo común (una carpeta, un FIFO o un dispositivo).</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao recuperar o nome do motorista</source>
        <translation>Error al recuperar el nombre del conductor</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Error limparFiliais</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Error limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparAudioAvd</source>
        <translation>Error limparAudioAvd</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosAvd</source>
        <translation>Error limparPontosReferenciaEmbarcadosAvd</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Error limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroTd50</source>
        <translation>Error limparSequenciaMacroTd50</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Error getFiliais</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Error getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaFilioid</source>
        <translation>Error getGrupoMotoristaFilioid</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Error getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro getNomeMotorista</source>
        <translation>Error getNomeMotorista</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INHIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>DESINHIBIDO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VALIDO</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVALIDO</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>VIOLADO</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroTd50</source>
        <translation>Error insSequenciaMacroTd50</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoAvd</source>
        <translation>Error insPontoReferenciaEmbarcadoAvd</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroTMS3</source>
        <translation>Error inserirLayoutMacroTMS3</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroTMS3</source>
        <translation>Error inserirDetalheMacroTMS3</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroTMS3</source>
        <translation>Error apagarLayoutMacroTMS3</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroTMS3</source>
        <translation>Error apagarDetalheMacroTMS3</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosAvd</source>
        <translation>Error getPontosReferenciaEmbarcadosAvd</translation>
    </message>
    <message>
        <source>Erro getAudioAvd</source>
        <translation>Error getAudioAvd</translation>
    </message>
    <message>
        <source>Erro insAudioAvd</source>
        <translation>Error insAudioAvd</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Error insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
    <message>
        <source> _E_ </source>
        <translation> _Y_ </translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>de todas as cameras,</source>
        <translation>de todas las cámaras,</translation>
    </message>
    <message>
        <source>de camera %1,</source>
        <translation>de cámara %1,</translation>
    </message>
    <message>
        <source>enviar imediatamente</source>
        <translation>enviar inmediatamente</translation>
    </message>
    <message>
        <source>nao enviar imediatamente</source>
        <translation>no enviar inmediatamente</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Comando de inicio de sesión</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Comando de bloqueo</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Comando de desbloqueo</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Comando de clientes</translation>
    </message>
    <message>
        <source>Comando last veículos</source>
        <translation>Comando de últimas posiciones de vehículos</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Comando de solicitud de posición</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Comando de actuadores</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Comando de actuador</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Comando de pausar GPRS</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Comando de texto para el teclado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Comando de intervalo de envío de posiciones</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Comando de enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Comando mascaramento de saídas</source>
        <translation>Comando de enmascaramiento de salidas</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Comando de informe de posiciones</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Comando de rastreo</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Comando de insertar alerta</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Comando de eliminar alerta</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Comando de actualizar alerta</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos</source>
        <translation>Comando de asociar alerta a vehículos</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Comando de alertas</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Comando de asociación de alertas</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Comando de inserción de ruta</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Comando de actualizar ruta</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Comando de eliminar ruta</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Comando de solicitud de rutas</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Comando de solicitud de puntos de la ruta</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos na rota</source>
        <translation>Comando de solicitud de vehículos en la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Comando de insertar ruta de vehículo</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Comando de duplicar ruta</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Comando de obtener puntos para la ruta</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Comando de insertar área</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Comando de actualizar área</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Comando de eliminar área</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Comando de solicitud de puntos del área</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Comando de actualizar ocurrencia</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Comando de insertar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Comando de actualizar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Comando de eliminar punto de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Comando de solicitud de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Comando de solicitud de ocurrencias pendientes</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Comando de insertar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Comando de eliminar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Comando de solicitud de grupos</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Comando de solicitud de puntos del grupo</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Comando de embarcar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Comando de desembarcar grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de início de operação</source>
        <translation>Comando de inicio de operación</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Comando de fin de operación</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado TD40</source>
        <translation>Comando de insertar layout de teclado TD40</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado TD40</source>
        <translation>Comando de eliminar layout de teclado TD40</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Comando de solicitud de layout de teclado</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Comando de solicitud de detalles del layout del teclado</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado TD40</source>
        <translation>Comando de embarcar layout de teclado TD40</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Comando de insertar nota</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Comando de solicitud de notas</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Comando de insertar usuario</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Comando de cambiar contraseña</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Comando de eliminar usuario</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Comando de solicitud de usuarios</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Comando de solicitud de detalles del usuario</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Comando de solicitud del layout actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Comando de solicitud de los últimos comandos</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Comando de modificar usuario</translation>
    </message>
    <message>
        <source>Comando de associar login a veículos</source>
        <translation>Comando de asociar usuario a vehículos</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Comando de asociación de usuario a vehículo</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Comando de solicitud de comandos cancelados</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Comando de cancelar comando</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Comando de solicitud de comandos pendientes</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Comando de tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Comando de desactivar tiempo detenido</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Comando de velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Comando de desactivar velocidad máxima</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Comando de activar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Comando de desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Comando de solicitud de informe de mensajes</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens TD40</source>
        <translation>Comando de solicitud de mensajes TD40</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Comando de solicitud de informe de operación</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Comando de solicitud de informe de usuarios en línea</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Comando de solicitud del grupo actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Comando de solicitud de informes (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Comando de solicitud de informe (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Comando de solicitud de report</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Comando de insertar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Comando de eliminar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Comando de solicitud de acciones embarcadas</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Comando de solicitud de detalles de acción embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Comando de solicitud de la acción embarcada actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Comando de desembarcar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Comando de embarcar Acción Embarcada</translation>
    </message>
    <message>
        <source>Comando de contra-senha TD40</source>
        <translation>Comando de contraseña de respuesta TD40</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Comando de limpiar GPS</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Comando de invertir salida</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Comando de transmitir con ignición apagada</translation>
    </message>
    <message>
        <source>Comando de inserir Layout TMCD</source>
        <translation>Comando de insertar Layout TMCD</translation>
    </message>
    <message>
        <source>Comando de excluir Layout TMCD</source>
        <translation>Comando de eliminar Layout TMCD</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMCD</source>
        <translation>Comando de solicitud de layout TMCD</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout TMCD</source>
        <translation>Comando de solicitud de detalle de layout TMCD</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout TMCD</source>
        <translation>Comando de embarcar Layout TMCD</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro TMCD</source>
        <translation>Comando de enviar Formulario de Macro TMCD</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMCD atual</source>
        <translation>Comando de solicitud del layout TMCD actual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout TMCD</source>
        <translation>Comando de desembarcar Layout TMCD</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Comando de solicitud de imagen del mapa</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Comando de solicitud de dirección</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Comando de inhibición de sensor</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Comando para configurar el intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Comando de insertar información</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Comando de insertar layout AVL</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Comando de eliminar layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>Comando de solicitud de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>Comando de solicitud de detalle de layout AVL</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Comando de embarcar layout AVL</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Comando de desembarcar layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Comando de solicitud del layout AVL actual</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Comando de enviar formulario de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Comando de solicitud de informes</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Comando de solicitud de informe</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Solicitud del tiempo de expiración de comandos</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Definición del tiempo de expiración de comandos</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Inserción de grupo de comandos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Eliminación de grupo de comandos</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Solicitud de grupos de comandos</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Aplicar grupo de comandos</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Lista de dispositivos inhibidos</translation>
    </message>
    <message>
        <source>Inserção de macro TD50</source>
        <translation>Inserción de macro TD50</translation>
    </message>
    <message>
        <source>Exclusão de macro TD50</source>
        <translation>Eliminación de macro TD50</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro TD50</source>
        <translation>Solicitud de lista de macros TD50</translation>
    </message>
    <message>
        <source>Detalhes de macro TD50</source>
        <translation>Detalles de macro TD50</translation>
    </message>
    <message>
        <source>Inserção de layout de macro TD50</source>
        <translation>Inserción de layout de macros TD50</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro TD50</source>
        <translation>Eliminación de layout de macros TD50</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro TD50</source>
        <translation>Solicitud de lista de layouts de macros TD50</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro TD50</source>
        <translation>Detalles de layout de macros TD50</translation>
    </message>
    <message>
        <source>Embarcar layout de macro TD50</source>
        <translation>Embarcar layout de macros TD50</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro TD50</source>
        <translation>Desembarcar layout de macros TD50</translation>
    </message>
    <message>
        <source>Layout de macro TD50 atual</source>
        <translation>Layout de macros TD50 actual</translation>
    </message>
    <message>
        <source>Enviar formulário de macro TD50</source>
        <translation>Enviar formulario de macro TD50</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Solicitar imagen</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>Inserir alerta AVD</source>
        <translation>Insertar alerta AVD</translation>
    </message>
    <message>
        <source>Excluir alerta AVD</source>
        <translation>Eliminar alerta AVD</translation>
    </message>
    <message>
        <source>Atualizar alerta AVD</source>
        <translation>Actualizar alerta AVD</translation>
    </message>
    <message>
        <source>Associar alerta AVD</source>
        <translation>Asociar alerta AVD</translation>
    </message>
    <message>
        <source>Lista de alertas AVD</source>
        <translation>Lista de alertas AVD</translation>
    </message>
    <message>
        <source>Lista de associação de alertas AVD</source>
        <translation>Lista de asociaciones de alertas AVD</translation>
    </message>
    <message>
        <source>Mensagens TD50</source>
        <translation>Mensajes TD50</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Comando de intervalo de envío de posiciones con ignición apagada</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Comando de intervalo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Comando de ajuste del odómetro</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada AVD</source>
        <translation>Inserción de acción embarcada AVD</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada AVD</source>
        <translation>Eliminación de acción embarcada AVD</translation>
    </message>
    <message>
        <source>Ação embarcada MTC600</source>
        <translation>Acción embarcada MTC600</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada AVD</source>
        <translation>Detalle de la acción embarcada AVD</translation>
    </message>
    <message>
        <source>Ação embarcada AVD atual</source>
        <translation>Acción embarcada AVD actual</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas AVD</source>
        <translation>Desembarcar layout de acciones embarcadas AVD</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas AVD</source>
        <translation>Embarcar layout de acciones embarcadas AVD</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas AVD</source>
        <translation>Inserción de layout de acciones embarcadas AVD</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas AVD</source>
        <translation>Eliminar layout de acciones embarcadas AVD</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas AVD</source>
        <translation>Layout de acciones embarcadas AVD</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas AVD atual</source>
        <translation>Layout de acciones embarcadas AVD actual</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas AVD</source>
        <translation>Detalles del layout de acciones embarcadas AVD</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas AVD</source>
        <translation>Comando de solicitud de las áreas AVD</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas AVD</source>
        <translation>Comando de inserción o actualización de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área AVD</source>
        <translation>Comando de eliminación de un área AVD</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas AVD</source>
        <translation>Comando de solicitud de un grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas AVD</source>
        <translation>Comando de inserción de un grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas AVD de um grupo</source>
        <translation>Comando de solicitud de las áreas AVD de un grupo</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas AVD</source>
        <translation>Comando de embarque de un grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas AVD</source>
        <translation>Comando de desembarque de un grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Comando de eliminación de un registro de conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Comando de solicitud de la lista de conductores registrados</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Comando de solicitud del grupo de conductores registrados en el sistema</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima AVD</source>
        <translation>Comando de velocidad máxima AVD</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima AVD</source>
        <translation>Comando de configurar el tiempo de análisis para la velocidad máxima AVD</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio AVD</source>
        <translation>Comando de reproducción de audio AVD</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Comando de modo seguro de entradas</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saídas</source>
        <translation>Comando de modo seguro de salidas</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Comando para visualizar la contraseña del conductor</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Comando para obtener el layout del grupo de puntos actual</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Td50</source>
        <translation>Comando de carga de secuencia de macros Td50</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Comando de carga de secuencia de puntos de referencia</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Comando para obtener la lista de conductores embarcados en un vehículo.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Comando para restablecer la alarma borrando el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Comando para restablecer la alarma manteniendo el perfil de seguridad.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Comando para configurar la contraseña de coacción.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas AVD.</source>
        <translation>Comando para obtener la lista de configuración de los grupos de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas AVD.</source>
        <translation>Comando para insertar la configuración del grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas AVD.</source>
        <translation>Comando para obtener los layouts de los grupos de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas AVD.</source>
        <translation>Comando para obtener los detalles de un grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas AVD.</source>
        <translation>Comando para eliminar un grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas AVD.</source>
        <translation>Comando para insertar un layout de un grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas AVD.</source>
        <translation>Comando para embarcar un layout de un grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas AVD.</source>
        <translation>Comando para desembarcar un layout de un grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando de veículos gerenciadora</source>
        <translation>Comando de vehículos de la empresa gerenciadora</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Comando de envío del log de desconexión</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Comando para configurar un permiso especial</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Comando para insertar el punto de referencia de una ocurrencia</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Td50</source>
        <translation>Comando para obtener la lista de secuencias de macros Td50</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Td50</source>
        <translation>Comando para obtener los detalles de una secuencia de macros Td50</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Td50</source>
        <translation>Comando para eliminar una secuencia de macros Td50</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Td50</source>
        <translation>Comando para embarcar una secuencia de macros Td50</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Td50</source>
        <translation>Comando para desembarcar una secuencia de macros Td50</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Comando para cambiar de ruta en operación</translation>
    </message>
    <message>
        <source>Comando de início de operação sequenciamento macro</source>
        <translation>Comando de inicio de operación con secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Comando de inserir alerta RVS</source>
        <translation>Comando de insertar alerta RVS</translation>
    </message>
    <message>
        <source>Comando de excluir alerta RVS</source>
        <translation>Comando de eliminar alerta RVS</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta RVS</source>
        <translation>Comando de actualizar alerta RVS</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos RVS</source>
        <translation>Comando de asociar alerta RVS a vehículos</translation>
    </message>
    <message>
        <source>Comando de alertas RVS/LMU-800</source>
        <translation>Comando de alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>Comando de associação de alertas RVS/LMU-800</source>
        <translation>Comando de asociación de alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Motos</source>
        <translation>Comando de insertar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Motos</source>
        <translation>Comando de eliminar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Motos</source>
        <translation>Comando de actualizar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos Motos</source>
        <translation>Comando de asociar alerta Motos a vehículos</translation>
    </message>
    <message>
        <source>Comando de alertas Motos</source>
        <translation>Comando de alertas Motos</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Motos</source>
        <translation>Comando de asociación de alertas Motos</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Comando para insertar o actualizar un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Comando de solicitud de datos de un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Comando de solicitud de la lista de conductores</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Comando para obtener las últimas contraseñas del conductor predeterminado del vehículo.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Rondavelia</source>
        <translation>Comando de insertar alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Rondavelia</source>
        <translation>Comando de eliminar alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Rondavelia</source>
        <translation>Comando de actualizar alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Rondavelia</source>
        <translation>Comando de asociación de alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de alertas Rondavelia</source>
        <translation>Comando de alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Mirabeck Light</source>
        <translation>Comando de insertar alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Mirabeck Light</source>
        <translation>Comando de eliminar alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Mirabeck Light</source>
        <translation>Comando de actualizar alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Mirabeck Light</source>
        <translation>Comando de asociación de alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de alertas Mirabeck Light</source>
        <translation>Comando de alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Comando de definir prueba de pánico para el vehículo ejecutado con éxito</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Tavrin Caminhoneiro</source>
        <translation>Comando de insertar alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Tavrin Caminhoneiro</source>
        <translation>Comando de eliminar alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Tavrin Caminhoneiro</source>
        <translation>Comando de actualizar alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Tavrin Caminhoneiro</source>
        <translation>Comando de asociación de alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Layout TMS3 Embarcado com Sucesso</source>
        <translation>Layout TMS3 embarcado con éxito</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Comando de clientes (frame)</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Perfil guardado con éxito.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Actualización realizada con éxito</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Perfil eliminado con éxito</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Embarque de Layout de Guía de Ruta Hablada enviado</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Desembarque de Layout de Guía de Ruta Hablada enviado</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notificación concluida con éxito</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Comando de solicitud de áreas</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Error al cargar las áreas circulares</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Eliminar área circular</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Autenticar áreas en línea</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Comando de insertar área con descripción</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Comando de insertar área circular</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Comando para obtener la configuración del usuario</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Obtener justificación</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Actualizar justificación</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Borrar justificación</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>Lista de macros para el mantenimiento del registro horario</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Inserción manual de macro</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Eliminación manual de macro</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Obtener Frase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Actualizar Frase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Borrar Frase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Comando para obtener el valor del área mínima</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Comando para buscar rutas</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Comando para eliminar ruta</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Comando para insertar/modificar ruta</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Comando de token de video de ocurrencia</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>La versión actual del software ya no es aceptada. Por favor actualizá a la versión </translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Respuesta de comando no definida</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Não foi possível fazer a conexão. Tente novamente.</source>
        <translation>No se pudo establecer la conexión. Intentá de nuevo.</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Comando vencido</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Obteniendo datos: Clientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Obteniendo datos: Actuadores</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Obteniendo datos: Vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Obteniendo datos: últimas posiciones de los vehículos</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Obteniendo datos: Ocurrencias pendientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Obteniendo datos: Registro de informes</translation>
    </message>
    <message>
        <source>Imagem Motorista</source>
        <translation>Imagen del Conductor</translation>
    </message>
    <message>
        <source>Erro ao obter a imagem do motorista.</source>
        <translation>Error al obtener la imagen del conductor.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Asociar Vehículos con el Grupo</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Error al hacer la asociación.</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Archivo guardado en </translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Guardar el informe en un archivo</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Error de asignación de memoria. Intentando cargar %1 bytes.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível descompactar o relatório recebido.</source>
        <translation>No se pudo descomprimir el informe recibido.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation>Ocurrió un error al grabar el archivo:</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>¡No se pudo guardar el archivo! ¿Desea intentar nuevamente?</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Comando de ajuste del horómetro</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima AVD</source>
        <translation>Comando de velocidad mínima AVD</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima AVD</source>
        <translation>Comando de configurar el tiempo de análisis para la velocidad mínima AVD</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Imagen del mapa</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error al obtener la imagen del mapa.</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Grupo Actual</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>Ningún grupo de puntos embarcado.</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Layout Actual</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Acción Embarcada Actual</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Insertar login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Error al insertar el login.</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Asociar grupos de vehículos al login</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>Ningún layout AVL embarcado.</translation>
    </message>
    <message>
        <source>Obtendo dados: Autorização do chat</source>
        <translation>Obteniendo datos: Autorización del chat</translation>
    </message>
    <message>
        <source>Evento desconhecido</source>
        <translation>Evento desconocido</translation>
    </message>
    <message>
        <source>Cliente inserido ou alterado</source>
        <translation>Cliente agregado o modificado</translation>
    </message>
    <message>
        <source>Veículo inserido ou alterado</source>
        <translation>Vehículo agregado o modificado</translation>
    </message>
    <message>
        <source>Cliente removido</source>
        <translation>Cliente eliminado</translation>
    </message>
    <message>
        <source>Veículo removido</source>
        <translation>Vehículo eliminado</translation>
    </message>
    <message>
        <source>Posição de veículo</source>
        <translation>Posición de vehículo</translation>
    </message>
    <message>
        <source>Nova ocorrência</source>
        <translation>Nueva ocurrencia</translation>
    </message>
    <message>
        <source>Atualização de ocorrência</source>
        <translation>Actualización de ocurrencia</translation>
    </message>
    <message>
        <source>Notificação</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>%1 (evento %2)</source>
        <translation>%1 (evento %2)</translation>
    </message>
    <message>
        <source>Resposta do login</source>
        <translation>Respuesta del login</translation>
    </message>
    <message>
        <source>Login da conexão de eventos</source>
        <translation>Login de la conexión de eventos</translation>
    </message>
    <message>
        <source>a resposta do servidor não pôde ser lida.</source>
        <translation>no se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <source>Comando de manipular grupo de pontos alvo</source>
        <translation>Comando de manipular grupo de puntos objetivo</translation>
    </message>
    <message>
        <source>Comando de solicitação de um ponto de referência</source>
        <translation>Comando de solicitud de un punto de referencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens TMCD</source>
        <translation>Comando de solicitud de mensajes TMCD</translation>
    </message>
    <message>
        <source>Comando de bloqueio gradual</source>
        <translation>Comando de bloqueo gradual</translation>
    </message>
    <message>
        <source>Comando de fuso horário TD50</source>
        <translation>Comando de huso horario TD50</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de posições com imagem</source>
        <translation>Comando de solicitud de la lista de posiciones con imagen</translation>
    </message>
    <message>
        <source>Comando de solicitação de macro TD50 atual</source>
        <translation>Comando de solicitud de macro TD50 actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de filtros de motorista</source>
        <translation>Comando de solicitud de filtros de conductor</translation>
    </message>
    <message>
        <source>Comando de associar motoristas a veículo</source>
        <translation>Comando de asociar conductores a vehículo</translation>
    </message>
    <message>
        <source>Comando de desassociar motoristas de veículo</source>
        <translation>Comando de desasociar conductores de vehículo</translation>
    </message>
    <message>
        <source>Comando de solicitação da configuração de grupo de pontos</source>
        <translation>Comando de solicitud de la configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de inserir configuração de grupo de pontos</source>
        <translation>Comando de insertar configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts de grupo de pontos</source>
        <translation>Comando de solicitud de layouts de grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de inserir layout de grupo de pontos</source>
        <translation>Comando de insertar layout de grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do layout de grupo de pontos</source>
        <translation>Comando de solicitud de detalles del layout de grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de grupo de pontos</source>
        <translation>Comando de embarcar layout de grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout de grupo de pontos</source>
        <translation>Comando de desembarcar layout de grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de excluir layout de grupo de pontos</source>
        <translation>Comando de eliminar layout de grupo de puntos</translation>
    </message>
    <message>
        <source>Comando de solicitação de contra-senha MTC600</source>
        <translation>Comando de solicitud de contraseña de respuesta MTC600</translation>
    </message>
    <message>
        <source>Comando de decodificar senha</source>
        <translation>Comando de decodificar contraseña</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens de áudio AVD</source>
        <translation>Comando de solicitud de mensajes de audio AVD</translation>
    </message>
    <message>
        <source>Comando de solicitação de um motorista</source>
        <translation>Comando de solicitud de un conductor</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência embarcados AVD</source>
        <translation>Comando de solicitud de puntos de referencia embarcados AVD</translation>
    </message>
    <message>
        <source>Comando de registrar logout</source>
        <translation>Comando de registrar cierre de sesión</translation>
    </message>
    <message>
        <source>Comando de configurar cor do ícone dos veículos</source>
        <translation>Comando de configurar color del ícono de los vehículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de motoristas</source>
        <translation>Comando de solicitud de conductores</translation>
    </message>
    <message>
        <source>Comando de atualizar teste de pânico</source>
        <translation>Comando de actualizar prueba de pánico</translation>
    </message>
    <message>
        <source>Comando de consulta de login de gerenciadora</source>
        <translation>Comando de consulta de login de gerenciadora</translation>
    </message>
    <message>
        <source>Comando de solicitação de autorização do chat</source>
        <translation>Comando de solicitud de autorización del chat</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos em teste de pânico</source>
        <translation>Comando de solicitud de vehículos en prueba de pánico</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de feriados</source>
        <translation>Comando de solicitud de grupos de feriados</translation>
    </message>
    <message>
        <source>Comando de solicitação de feriados</source>
        <translation>Comando de solicitud de feriados</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar grupo de feriados</source>
        <translation>Comando de insertar o actualizar grupo de feriados</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios de tempo de direção gerados</source>
        <translation>Comando de solicitud de informes de tiempo de conducción generados</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar layout de teclado TMS3</source>
        <translation>Comando de insertar o actualizar layout de teclado TMS3</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts TMS3</source>
        <translation>Comando de solicitud de layouts TMS3</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de layout TMS3</source>
        <translation>Comando de solicitud de detalles de layout TMS3</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado TMS3</source>
        <translation>Comando de eliminar layout de teclado TMS3</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos com layout TMS3 embarcado</source>
        <translation>Comando de solicitud de vehículos con layout TMS3 embarcado</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout TMS3</source>
        <translation>Comando de desembarcar layout TMS3</translation>
    </message>
    <message>
        <source>Comando de fuso horário TMS3</source>
        <translation>Comando de huso horario TMS3</translation>
    </message>
    <message>
        <source>Comando de decodificar senha TMS3</source>
        <translation>Comando de decodificar contraseña TMS3</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMS3 atual</source>
        <translation>Comando de solicitud de layout TMS3 actual</translation>
    </message>
    <message>
        <source>Comando de solicitação de tipos de tempo de direção</source>
        <translation>Comando de solicitud de tipos de tiempo de conducción</translation>
    </message>
    <message>
        <source>Comando de solicitação de macros TD50</source>
        <translation>Comando de solicitud de macros TD50</translation>
    </message>
    <message>
        <source>Comando de definir tipo de tempo de direção de macro TD50</source>
        <translation>Comando de definir tipo de tiempo de conducción de macro TD50</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar agendamento de relatório</source>
        <translation>Comando de insertar o actualizar programación de informe</translation>
    </message>
    <message>
        <source>Comando de solicitação de agendamentos de relatório</source>
        <translation>Comando de solicitud de programaciones de informe</translation>
    </message>
    <message>
        <source>Comando de decodificar senha TAVMDT</source>
        <translation>Comando de decodificar contraseña TAVMDT</translation>
    </message>
    <message>
        <source>Comando de gerar contra-senha TAVMDT</source>
        <translation>Comando de generar contraseña de respuesta TAVMDT</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins com restrição</source>
        <translation>Comando de solicitud de logins con restricción</translation>
    </message>
    <message>
        <source>Comando de solicitação de perfis de restrição</source>
        <translation>Comando de solicitud de perfiles de restricción</translation>
    </message>
    <message>
        <source>Comando de solicitação de IPs de restrição</source>
        <translation>Comando de solicitud de IPs de restricción</translation>
    </message>
    <message>
        <source>Comando de solicitação de notificações</source>
        <translation>Comando de solicitud de notificaciones</translation>
    </message>
    <message>
        <source>Comando de solicitação de notificações não concluídas</source>
        <translation>Comando de solicitud de notificaciones no concluidas</translation>
    </message>
    <message>
        <source>Comando de solicitação da imagem do mapa por coordenadas</source>
        <translation>Comando de solicitud de la imagen del mapa por coordenadas</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de veículos</source>
        <translation>Comando de insertar grupo de vehículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos</source>
        <translation>Comando de solicitud de grupos de vehículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos de grupo de veículos</source>
        <translation>Comando de solicitud de vehículos de grupo de vehículos</translation>
    </message>
    <message>
        <source>Comando de associar veículos a grupo de veículos</source>
        <translation>Comando de asociar vehículos a grupo de vehículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos selecionados de grupo de veículos</source>
        <translation>Comando de solicitud de vehículos seleccionados de grupo de vehículos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de veículos</source>
        <translation>Comando de eliminar grupo de vehículos</translation>
    </message>
    <message>
        <source>Comando de verificar logins antes de excluir grupo de veículos</source>
        <translation>Comando de verificar logins antes de eliminar grupo de vehículos</translation>
    </message>
    <message>
        <source>Comando de definir ações do rotograma falado</source>
        <translation>Comando de definir acciones del hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Comando de atualizar grupo de veículos</source>
        <translation>Comando de actualizar grupo de vehículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos do login</source>
        <translation>Comando de solicitud de grupos de vehículos del login</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos selecionados do login</source>
        <translation>Comando de solicitud de grupos de vehículos seleccionados del login</translation>
    </message>
    <message>
        <source>Comando de associar grupos de veículos a login</source>
        <translation>Comando de asociar grupos de vehículos a login</translation>
    </message>
    <message>
        <source>Comando de solicitação de subgrupos de grupo de veículos</source>
        <translation>Comando de solicitud de subgrupos de grupo de vehículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de ocorrências pendentes de um veículo</source>
        <translation>Comando de solicitud de ocurrencias pendientes de un vehículo</translation>
    </message>
    <message>
        <source>Comando de associar ponto ou área a grupo do rotograma falado</source>
        <translation>Comando de asociar punto o área a grupo del hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Comando de inserir regra de tempo de direção</source>
        <translation>Comando de insertar regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Comando de solicitação de regras de tempo de direção</source>
        <translation>Comando de solicitud de reglas de tiempo de conducción</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de idiomas</source>
        <translation>Comando de solicitud de la lista de idiomas</translation>
    </message>
    <message>
        <source>Comando para salvar as configurações do login do usuário</source>
        <translation>Comando para guardar las configuraciones del login del usuario</translation>
    </message>
    <message>
        <source>Comando de decodificar senha MSC830</source>
        <translation>Comando de decodificar contraseña MSC830</translation>
    </message>
    <message>
        <source>Comando de gerar contra-senha MSC830</source>
        <translation>Comando de generar contraseña de respuesta MSC830</translation>
    </message>
    <message>
        <source>Comando de solicitação de justificativas de ausência</source>
        <translation>Comando de solicitud de justificaciones de ausencia</translation>
    </message>
    <message>
        <source>Comando de salvar, editar ou excluir ausência</source>
        <translation>Comando de guardar, editar o eliminar ausencia</translation>
    </message>
    <message>
        <source>Comando de solicitação de ausências</source>
        <translation>Comando de solicitud de ausencias</translation>
    </message>
    <message>
        <source>Comando de alterar regra de tempo de direção</source>
        <translation>Comando de modificar regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Comando de salvar ou editar grupo de motoristas</source>
        <translation>Comando de guardar o editar grupo de conductores</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de motoristas</source>
        <translation>Comando de eliminar grupo de conductores</translation>
    </message>
    <message>
        <source>Comando de solicitação de motoristas de grupo</source>
        <translation>Comando de solicitud de conductores de grupo</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados dos motoristas</source>
        <translation>Comando de solicitud de datos de los conductores</translation>
    </message>
    <message>
        <source>Comando de definir grupo de motoristas</source>
        <translation>Comando de definir grupo de conductores</translation>
    </message>
    <message>
        <source>Comando de solicitação de regras de tempo de direção por grupo</source>
        <translation>Comando de solicitud de reglas de tiempo de conducción por grupo</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos da regra (1)</source>
        <translation>Comando de solicitud de grupos de la regla (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos da regra (2)</source>
        <translation>Comando de solicitud de grupos de la regla (2)</translation>
    </message>
    <message>
        <source>Comando de inserir grupo em regra</source>
        <translation>Comando de insertar grupo en regla</translation>
    </message>
    <message>
        <source>Comando de registro de rastreabilidade</source>
        <translation>Comando de registro de trazabilidad</translation>
    </message>
    <message>
        <source>Comando de solicitação do contexto visual</source>
        <translation>Comando de solicitud del contexto visual</translation>
    </message>
    <message>
        <source>Comando de registrar download de relatório de tempo de direção</source>
        <translation>Comando de registrar descarga de informe de tiempo de conducción</translation>
    </message>
    <message>
        <source>Comando de solicitação de setas de área</source>
        <translation>Comando de solicitud de flechas de área</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar seta</source>
        <translation>Comando de insertar o actualizar flecha</translation>
    </message>
    <message>
        <source>Comando de solicitação de embarque do rotograma falado</source>
        <translation>Comando de solicitud de embarque del hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Comando de autenticar setas de área</source>
        <translation>Comando de autenticar flechas de área</translation>
    </message>
    <message>
        <source>Comando de travar layout TD50</source>
        <translation>Comando de bloquear layout TD50</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts do rotograma falado</source>
        <translation>Comando de solicitud de layouts del hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Comando de embarcar rota</source>
        <translation>Comando de embarcar ruta</translation>
    </message>
    <message>
        <source>Comando de desembarcar rota</source>
        <translation>Comando de desembarcar ruta</translation>
    </message>
    <message>
        <source>Comando de ativar ou desativar regra de tempo de direção</source>
        <translation>Comando de activar o desactivar regla de tiempo de conducción</translation>
    </message>
    <message>
        <source>Comando de inserir ou renomear grupo do rotograma falado</source>
        <translation>Comando de insertar o renombrar grupo del rotograma hablado</translation>
    </message>
    <message>
        <source>Comando de excluir grupo do rotograma falado</source>
        <translation>Comando de eliminar grupo del rotograma hablado</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts de rotograma falado</source>
        <translation>Comando de solicitud de layouts de rotograma hablado</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos do rotograma falado</source>
        <translation>Comando de solicitud de grupos del rotograma hablado</translation>
    </message>
    <message>
        <source>Comando de inserir ou renomear layout de rotograma falado</source>
        <translation>Comando de insertar o renombrar layout de rotograma hablado</translation>
    </message>
    <message>
        <source>Comando de excluir layout de rotograma falado</source>
        <translation>Comando de eliminar layout de rotograma hablado</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens do rotograma falado</source>
        <translation>Comando de solicitud de mensajes del rotograma hablado</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos e áreas dos grupos do rotograma falado</source>
        <translation>Comando de solicitud de puntos y áreas de los grupos del rotograma hablado</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Comando de vehículos</translation>
    </message>
</context>
<context>
    <name>configGrupos</name>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>El driver sqlite no está disponible.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error al intentar abrir la base en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Error
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation>Error al vaciar la tabla %1.
Detalles: </translation>
    </message>
    <message>
        <source>Tabela desconhecida.</source>
        <translation>Tabla desconocida.</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error al llenar la tabla timezone</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla idioma.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela </source>
        <translation>Error al crear la tabla </translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Error al crear índices en la base local.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla veiculo_posicao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la columna veivideovigilancia de la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia en getOcorrencias.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para el resumen.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasNaoVisualizadas.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para getOcorrenciasResumoFiltro.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si hay pánico.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error al obtener el último video de ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de %1.
Detalhes: </source>
        <translation>No se pudo eliminar de %1.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela %1.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla %1.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao gravar a transação na base local.
Detalhes: </source>
        <translation>Error al grabar la transacción en la base local.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>No fue posible eliminar el vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>No fue posible eliminar el cliente.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Error al insertar datos en la tabla atuador
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio_posicoes
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla detalhe_macro_teclado_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_td50.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_teclado_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_td50.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_macro_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_td50.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_macro_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error al modificar datos en la tabla acao_embarcada_mtc600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla acao_embarcada_mtc600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_mtc600.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_acao_mtc600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla logins.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta login_veiculos.
Detalles: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ocorrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>No fue posible actualizar la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>No fue posible actualizar el estado de video de la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>No fue posible eliminar la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla ocorrencia para verificar si fue visualizada.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla atuador.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla grupo_comando.
Detalles: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[eliminado]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla relatorio.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error al borrar conductores de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error al eliminar el conductor de la tabla motorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla filial.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla grupoMotorista.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error al actualizar datos en la tabla veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error al obtener datos en la consulta Eventos_veículos.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>No fue posible eliminar el evento.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>No fue posible eliminar de evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla eventos.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla evento_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Error al verificar si existe un punto de referencia embarcado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla mensagem_teclado.
Detalles: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Punto Ref. Emb.</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temp. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla relatorio_posicoes.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Identificador inválido: '%1'</source>
        <translation>Identificador inválido: '%1'</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla tipo_macro_tempo_direcao.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla sequenciamento_macros.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Error al obtener mttdtmttoid de la tabla macro_teclado_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosAvd.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontosReferenciaEmbarcadosAvd.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_acao_embarcada_mtc600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_TMS3.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macros_TMS3.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_TMS3.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macros_detalhe_TMS3.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela macros_TMS3.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla macros_TMS3.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela macros_detalhe_TMS3.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla macros_detalhe_TMS3.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosAvd.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla pontosReferenciaEmbarcadosAvd.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela justificativa.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla justificativa.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela justificativa.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla justificativa.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioAvd.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla audioAvd.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioAvd.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla audioAvd.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_avd.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_avd.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_rota.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_avd.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area_avd.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>No fue posible actualizar el login en memoria.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>No fue posible eliminar el login.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>No fue posible eliminar de login_veiculo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla veiculo_gerenciadora.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla acao_embarcada_mtc600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla layout_grupo_ponto.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_td50.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla layout_teclado_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla detalhe_macro_teclado_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_td50.
Detalhes: </source>
        <translation>No fue posible borrar de layout_macro_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_circular.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla area_circular.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>No fue posible eliminar de ponto_referencia.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_avd.
Detalhes: </source>
        <translation>No fue posible eliminar de area_avd.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla macro_teclado_td50_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Error al insertar/borrar datos en la tabla macro_teclado_td50_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla macro_teclado_td50_atual.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>No fue posible borrar de detalhe_macro_teclado_td50.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>No fue posible borrar de la macro relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>No fue posible borrar de la macro principal relacionada con el botón.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error al insertar datos en la tabla feriado_grupo.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla feriado.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_mtc600.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla acao_mtc600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error al eliminar datos de la tabla acao_embarcada_mtc600.
Detalles: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error al obtener datos de la tabla pontos_area.
Detalles: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>No fue posible eliminar las ocurrencias del vehículo.
Detalles: </translation>
    </message>
    <message>
        <source>[não carregado]</source>
        <translation>[no cargado]</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Municipio</translation>
    </message>
</context>
<context>
    <name>dialogoLayoutEmbarcado</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dialogoListaCentral</name>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation>Escriba abajo el texto a buscar:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Diseño de puntos:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaDetalheMTC600</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Ítems de análisis</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Tiempo de activación:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaMTC600</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de Ausencia</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Tipo de Ausencia</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgCadFeriados</name>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Nombre de la tabla de feriados:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Feriados:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Fecha (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Tablas de feriados</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de Conducción - Reglas</translation>
    </message>
    <message>
        <source>Regra Ativa</source>
        <translation>Regla vigente</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoVeiculos</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Grupos de veículos:</source>
        <translation>Grupos de vehículos:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Vehículos disponibles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Vehículos vinculados</translation>
    </message>
</context>
<context>
    <name>dlgCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de Justificaciones</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Datos de la justificación</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Registro de Justificaciones</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Lista de justificaciones:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaMTC600</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation>Layouts de acciones:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Ações embarcadas:</source>
        <translation>Acciones embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroTd50</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Lista de layouts de macros TD50:</source>
        <translation>Lista de layouts de macros TD50:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Mirabeck</source>
        <translation>Recurso disponible para clases Mirabeck</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Contenido de la macro:</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Atalho:</source>
        <translation>Atajo:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Próx. macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Enviar pantalla</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>F&amp;0</source>
        <translation>F&amp;0</translation>
    </message>
    <message>
        <source>F&amp;1</source>
        <translation>F&amp;1</translation>
    </message>
    <message>
        <source>F&amp;2</source>
        <translation>F&amp;2</translation>
    </message>
    <message>
        <source>F&amp;3</source>
        <translation>F&amp;3</translation>
    </message>
    <message>
        <source>F&amp;4</source>
        <translation>F&amp;4</translation>
    </message>
    <message>
        <source>F&amp;5</source>
        <translation>F&amp;5</translation>
    </message>
    <message>
        <source>F&amp;6</source>
        <translation>F&amp;6</translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>SRV</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Ir</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Limpiar Macro</translation>
    </message>
</context>
<context>
    <name>dlgCadMacroTd50</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Lista de macros TD50:</source>
        <translation>Lista de macros TD50:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Registro de Conductores</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Lista de conductores:</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filtro: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroTd50</name>
    <message>
        <source>Sequência de macro TD50/TavMDT</source>
        <translation>Secuencia de macro TD50/TavMDT</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Lista de secuencias de macro:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Enviar secuencia</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Lista de vehículos embarcados:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
</context>
<context>
    <name>dlgCadTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de Conducción - Reglas</translation>
    </message>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>&amp;Descanso del día anterior</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>&amp;Tiempo máximo de conducción diaria</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>&amp;Paradas de descanso</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation>Tiempo máximo de conducción &amp;continua</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Número máximo de j&amp;ornadas en la semana</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>Tiempo &amp;mínimo de descanso semanal</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Tiempo para &amp;identificar un cambio de jornada</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>Tiempo de parada para &amp;almuerzo</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Horas Trabajadas en la Semana</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Horas Conducidas en la Semana</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>No considerar la comida en jornadas cortas</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Límite de la jornada total para no considerar la comida</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Habilitar Cambio de Turno</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Límite de tiempo para considerar Cambio de Turno</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Hora Extra Permitida (solo tablet)</translation>
    </message>
    <message>
        <source>Contabilizar tempo de espera na jornada</source>
        <translation>Contabilizar tiempo de espera en la jornada</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgCadTipoMacroTd50</name>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Tiempo de Conducción - Configuración de Macros</translation>
    </message>
    <message>
        <source>Lista de macros TD50:</source>
        <translation>Lista de macros TD50:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgChatLogin</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>dlgConfig</name>
    <message>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Elija el estilo de las ventanas:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Configuración de la grilla</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>Color sin señal:</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Color de ocurrencia:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>Tiempo de análisis sin señal (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Configuración de sonido</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alerta:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Pánico:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Texto libre:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Ajustar el ancho de las columnas automáticamente</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Ajustar el alto de las filas automáticamente</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restaurar la configuración inicial al salir</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Activar Keep Alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Enviar registro de conexión</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>Ver como</translation>
    </message>
    <message>
        <source>Haverund</source>
        <translation>Haverund</translation>
    </message>
    <message>
        <source>Tavrin</source>
        <translation>Tavrin</translation>
    </message>
    <message>
        <source>OrlandiVex</source>
        <translation>OrlandiVex</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Horario de las ocurrencias leídas del servidor</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Más antiguas</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Limite de ocorrências iguais por veículo (10 a 30)</source>
        <translation>Límite de ocurrencias iguales por vehículo (10 a 30)</translation>
    </message>
    <message>
        <source>Ocorrências carregadas no login</source>
        <translation>Ocurrencias cargadas al iniciar sesión</translation>
    </message>
    <message>
        <source>Últimas</source>
        <translation>Últimas</translation>
    </message>
    <message>
        <source>horas (máximo 48h)</source>
        <translation>horas (máximo 48 h)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Servidor de mapas</translation>
    </message>
    <message>
        <source>Nelvi</source>
        <translation>Nelvi</translation>
    </message>
    <message>
        <source>MapServer:</source>
        <translation>MapServer:</translation>
    </message>
    <message>
        <source>Geoportal:</source>
        <translation>Geoportal:</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Vencimiento de comandos</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satelital:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Mostrar un aviso emergente al recibir una alerta</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Puerto de conexión automático</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Puerto de conexión fijo:</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Intervalo de actualización de Google:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>Control de acceso por IP</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Región e idioma</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Huso horario</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Usar el predeterminado: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>Huso horario del sistema operativo, si está disponible</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Elegir otro:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Usar el predeterminado:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>Idioma del sistema operativo, si está disponible</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Desejo utilizar Proxy</source>
        <translation>Deseo utilizar un proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Caso você esteja logado no NELVI, as configurações só serão efetivas no próximo login.</source>
        <translation>Si está conectado a NELVI, la configuración solo tendrá efecto en el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasAvd</name>
    <message>
        <source>Configuração de Áreas AVD</source>
        <translation>Configuración de áreas AVD</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Configuración de grupos de puntos</translation>
    </message>
</context>
<context>
    <name>dlgConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configurar ícono del vehículo</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Seleccione el/los vehículo(s):</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Seleccione el ícono:</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Cambiar ícono</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgEmbarqueMotorista</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de Conductores</translation>
    </message>
    <message>
        <source>Filtro de motoristas</source>
        <translation>Filtro de conductores</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de Licencia:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Tipo de motorista:</source>
        <translation>Tipo de conductor:</translation>
    </message>
    <message>
        <source>Tempo de contratação:</source>
        <translation>Tiempo de contratación:</translation>
    </message>
    <message>
        <source>Tipo de login:</source>
        <translation>Tipo de login:</translation>
    </message>
    <message>
        <source>Motoristas filtrados</source>
        <translation>Conductores filtrados</translation>
    </message>
    <message>
        <source>Adicionar motorista</source>
        <translation>Agregar conductor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Agrega el conductor seleccionado a la lista para embarcar en el vehículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limpar Lista</source>
        <translation>Vaciar Lista</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Embarca os motoristas no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Embarca los conductores en el vehículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desembarca os motoristas do veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desembarca los conductores del vehículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>dlgEnviarFormularioTD50</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Macro de resposta:</source>
        <translation>Macro de respuesta:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de Fichaje</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Fecha Inicio</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>Fecha Fin</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de Ausencia</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgLayoutEmbarcado</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Abrir Formulario</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificaciones de Ausencia</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgLogin</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Ingrese su login y contraseña. Si es necesario, use el configurador para ajustar las propiedades de conexión.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>No cargar ocurrencias</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Modo configuración</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigurar</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Texto [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Numérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Fecha [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Campo obligatorio</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Simulación:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>dlgMacroTd50</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Texto [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umérico [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Fecha [d]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>O&amp;bligatorio</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ch&amp;equeo [e]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Oculto [o]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Selección [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>Contr&amp;aseña [s]</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Usar como macro de cierre de sesión</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Si&amp;mulación:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Mantenimiento del Fichaje</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de Fichaje</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Justificación de ausencia</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Registro de Conductor</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Datos del conductor</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Fecha de contratación:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Documento Brasileño</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Tipo Documento:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Licencia de Conducir</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Número Doc.</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Celular:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Documento Argentino</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>Número Doc. </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Conductor genérico</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Sucursal:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>&amp;Carregar Imagem</source>
        <translation>&amp;Cargar Imagen</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Llavero:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirmación Contraseña:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Inactivación de Conductor</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Inactivar Conductor</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>&amp;Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>dlgProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Proceso de inicio de sesión</translation>
    </message>
</context>
<context>
    <name>dlgRegrasXMotGrupo</name>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Vínculo de Reglas a Grupos</translation>
    </message>
    <message>
        <source>Regra:</source>
        <translation>Regla:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
</context>
<context>
    <name>dlgRegrasxMotoristas</name>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Motoristas x regras</source>
        <translation>Conductores x reglas</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaAvd</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Lista de ações embarcadas AVD:</source>
        <translation>Lista de acciones embarcadas AVD:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Informe de Layout de Grupo de Puntos Actual</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Nombre del layout:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Informe de Imágenes</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Ingrese la fecha inicial deseada</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Ingrese la fecha final deseada</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Haga clic para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>Con imágenes</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Haga clic para seleccionar posiciones con imágenes</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Sin imágenes</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Haga clic para seleccionar posiciones sin imágenes</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Haga clic para seleccionar la cámara 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Haga clic para seleccionar la cámara 2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Haga clic para seleccionar la cámara 3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Haga clic para seleccionar la cámara 4</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Haga clic para seleccionar todas las cámaras</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Limpiar filtro</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>Lista de Archivos</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Imagen siguiente</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Informe de Conductores Embarcados</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Conductores embarcados</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation>Informes generados</translation>
    </message>
    <message>
        <source>Relatórios "Tempo de Direção via Macro (Horas Trabalhadas)":</source>
        <translation>Informes "Tiempo de conducción vía macro (horas trabajadas)":</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Fecha para ordenar</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Fecha de procesamiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Nombre del informe / Descarga</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Lista de programación mensual</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório "Tempo de Direção via Macro (Horas Trabalhadas)":</source>
        <translation>Programaciones mensuales del informe "Tiempo de conducción vía macro (horas trabajadas)":</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Selecionar veículos</source>
        <translation>Seleccionar vehículos</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Encendido:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Flota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Vehículos:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Veículos selecionados:</source>
        <translation>Vehículos seleccionados:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Configurar contraseña de coacción</translation>
    </message>
    <message>
        <source>Senha não pode ser zero!</source>
        <translation>¡La contraseña no puede ser cero!</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Contraseña de coacción:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreTD50</name>
    <message>
        <source>Texto Livre</source>
        <translation>Texto Libre</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
</context>
<context>
    <name>dlgUpdatesPonto</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Dados do Ponto</source>
        <translation>Datos del fichaje</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Tipo de evento:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justificación:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroTd50</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Carga de secuencia de macro</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veículo</source>
        <translation>Datos del vehículo</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Odómetro:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Modelo de equipo:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horómetro:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>En operación</translation>
    </message>
    <message>
        <source>Temperatura 1:</source>
        <translation>Temperatura 1:</translation>
    </message>
    <message>
        <source>Temperatura 2:</source>
        <translation>Temperatura 2:</translation>
    </message>
    <message>
        <source>Temperatura 3:</source>
        <translation>Temperatura 3:</translation>
    </message>
    <message>
        <source>Temperatura Digital 1:</source>
        <translation>Temperatura Digital 1:</translation>
    </message>
    <message>
        <source>Temperatura Digital 2:</source>
        <translation>Temperatura Digital 2:</translation>
    </message>
    <message>
        <source>Temperatura Digital 3:</source>
        <translation>Temperatura Digital 3:</translation>
    </message>
    <message>
        <source>Umidade Digital 1:</source>
        <translation>Humedad Digital 1:</translation>
    </message>
    <message>
        <source>Umidade Digital 2:</source>
        <translation>Humedad Digital 2:</translation>
    </message>
    <message>
        <source>Umidade Digital 3:</source>
        <translation>Humedad Digital 3:</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Alerta de Pánico</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Prueba de Pánico</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>CAM1</source>
        <translation>CAM1</translation>
    </message>
    <message>
        <source>CAM2</source>
        <translation>CAM2</translation>
    </message>
    <message>
        <source>CAM3</source>
        <translation>CAM3</translation>
    </message>
    <message>
        <source>CAM4</source>
        <translation>CAM4</translation>
    </message>
    <message>
        <source>Sensores</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuadores</translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation>Datos  de la posición</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>Prov.:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Calle:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Punto de referencia cercano:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar Imagen</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Seguridad de Actuación</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Contraseña offline</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validar contraseña de respuesta</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Contraseña de respuesta:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>contraseña de respuesta</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validar contraseña</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Datos de la posición</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Pto. Ref:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Operación solicitada</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Desactivar Modo Seguro para:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Operación Solicitada</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Actuar en la Salida</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Contraseña de respuesta</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Contraseña de respuesta</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reiniciar alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reiniciar alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Quitar seg. de todas las Entradas</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Quitar seg. de todas las Salidas</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Desactiva análisis de acción embarcada</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Generar Contraseña de respuesta</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Conductor Predeterminado</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Mostrar Conductor Predeterminado</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Contraseña Offline</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validar Contraseña</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Datos de la Posición</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Apagar Alarma</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Manteniendo Macro Actual.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Reiniciando Secuenciamiento.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Liberar seguridad de las Entradas</translation>
    </message>
    <message>
        <source>1-</source>
        <translation>1-</translation>
    </message>
    <message>
        <source>2-</source>
        <translation>2-</translation>
    </message>
    <message>
        <source>3-</source>
        <translation>3-</translation>
    </message>
    <message>
        <source>4-</source>
        <translation>4-</translation>
    </message>
    <message>
        <source>5-</source>
        <translation>5-</translation>
    </message>
    <message>
        <source>6-</source>
        <translation>6-</translation>
    </message>
    <message>
        <source>7-</source>
        <translation>7-</translation>
    </message>
    <message>
        <source>8-</source>
        <translation>8-</translation>
    </message>
    <message>
        <source>Liberação de Segurança Solicitada/Liberada </source>
        <translation>Liberación de Seguridad Solicitada/Liberada </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alertas (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Texto libre (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Configuraciones del Módulo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>documentoKml</name>
    <message>
        <source>- -</source>
        <translation>- -</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTO LIBRE</translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
</context>
<context>
    <name>edicaoDevolvida</name>
    <message>
        <source>O que foi digitado foi mantido: o editor abre de novo com ele.</source>
        <translation>Lo que se escribió se mantuvo: el editor se abre de nuevo con ello.</translation>
    </message>
    <message>
        <source>O que foi digitado continua na lista, ainda não salvo.</source>
        <translation>Lo que se escribió sigue en la lista, todavía sin guardar.</translation>
    </message>
</context>
<context>
    <name>embarcados</name>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>GrupoAreasAvd</source>
        <translation>GrupoAreasAvd</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>¡Error al recibir los nombres de los grupos de áreas!</translation>
    </message>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>ÁREA DE RIESGO</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CENTRO DE CONTROL Y DISTRIBUCIÓN (CCD)</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PUNTO DE PARADA EN EL CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PUNTO DE CONTROL</translation>
    </message>
</context>
<context>
    <name>esperaAbertura</name>
    <message>
        <source>Não foi possível carregar "%1": o servidor recusou o pedido.
%2</source>
        <translation>No fue posible cargar "%1": el servidor rechazó el pedido.
%2</translation>
    </message>
    <message>
        <source>A lista não foi carregada.</source>
        <translation>La lista no fue cargada.</translation>
    </message>
    <message>
        <source>Abra a janela de novo para tentar outra vez.</source>
        <translation>Abra la ventana de nuevo para intentar otra vez.</translation>
    </message>
    <message>
        <source>%1: o servidor recusou o pedido.</source>
        <translation>%1: el servidor rechazó el pedido.</translation>
    </message>
    <message>
        <source>Não foi possível carregar "%1": %2</source>
        <translation>No fue posible cargar "%1": %2</translation>
    </message>
    <message>
        <source>Escolha de novo para tentar outra vez.</source>
        <translation>Elija de nuevo para intentar otra vez.</translation>
    </message>
</context>
<context>
    <name>esperaEnvio</name>
    <message>
        <source>Enviando: %p%</source>
        <translation>Enviando: %p%</translation>
    </message>
    <message>
        <source>Respostas do servidor: %1 de %2</source>
        <translation>Respuestas del servidor: %1 de %2</translation>
    </message>
    <message>
        <source>Elas ainda podem ser gravadas pelo servidor: verifique a lista antes de importá-las de novo.</source>
        <translation>El servidor todavía puede guardarlas: verifique la lista antes de importarlas de nuevo.</translation>
    </message>
</context>
<context>
    <name>esperaResposta</name>
    <message>
        <source>O servidor não respondeu em %1 segundos. Tente novamente.</source>
        <translation>El servidor no respondió en %1 segundos. Intente nuevamente.</translation>
    </message>
    <message>
        <source>O servidor não confirmou a operação em %1 segundos e ainda pode executá-la. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>El servidor no confirmó la operación en %1 segundos y todavía puede ejecutarla. Verifique si se realizó antes de repetirla.</translation>
    </message>
    <message>
        <source>O servidor confirmou a operação que não havia confirmado a tempo: ela foi feita. Não é preciso repeti-la.</source>
        <translation>El servidor confirmó la operación que no había confirmado a tiempo: se realizó. No es necesario repetirla.</translation>
    </message>
    <message>
        <source>"%1": a sessão terminou antes de o servidor confirmar a alteração, que pode ter sido feita. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>"%1": la sesión terminó antes de que el servidor confirmara el cambio, que puede haberse realizado. Verifique si se realizó antes de repetirlo.</translation>
    </message>
</context>
<context>
    <name>faixasConfiguracao</name>
    <message>
        <source>Valor inválido na configuração %1/%2: "%3" (aceito de %4 a %5); usado o padrão %6.</source>
        <translation>Valor inválido en la configuración %1/%2: "%3" (se acepta de %4 a %5); se usa el valor por defecto %6.</translation>
    </message>
</context>
<context>
    <name>filtroMotoristas</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Meses</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Meses</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 Meses</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Meses</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 Meses</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 Meses</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 Meses</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 Meses</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 años</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 años</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 años</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>más de 5 años</translation>
    </message>
</context>
<context>
    <name>frmAreaAvd</name>
    <message>
        <source>Salvar área AVD</source>
        <translation>Guardar área AVD</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitud sup. izq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitud sup. izq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitud inf. der.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitud inf. der.:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitud central:</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Longitud central:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Alto (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Ancho (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Nova area AVD</source>
        <translation>Nueva area AVD</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>¡Latitud inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>¡Longitud inválida!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>¡El nombre no puede ser nulo!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>El área debe ser mayor que %1 m².
El área dibujada tiene %2 m²</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>¡es necesario escribir un texto!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>¡es necesario seleccionar un diseño de grupo de puntos!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>¡es necesario seleccionar un ítem de la lista!</translation>
    </message>
    <message>
        <source>Formulário de busca</source>
        <translation>Formulario de búsqueda</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Registro de Acción Embarcada</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>Lista de Acciones Embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation>&amp;Acción%1</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Tiempo de activación (s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>Alerta no seleccionada</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>¡es necesario seleccionar una alerta!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>Acción no seleccionada</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>¡es necesario seleccionar una acción!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Ação Embarcada?</source>
        <translation>¿Está seguro de que desea eliminar esta Acción Embarcada?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>Debe seleccionarse un vehículo para el embarque</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>¡es necesario seleccionar una acción!</translation>
    </message>
    <message>
        <source>A ação embarcada deve ser salva antes de ser embarcada.</source>
        <translation>La acción embarcada debe guardarse antes de embarcarse.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>¿Está seguro de que desea embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheMTC600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - AVD </source>
        <translation>Registro de Acciones Embarcadas - AVD </translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error en la recepción de los nombres de los grupos!</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>¡es necesario escribir un nombre para la acción!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>¿Está seguro de que desea modificar esta acción embarcada?</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>¡Deben seleccionarse ítems de análisis y acciones para guardar la acción embarcada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Analiza si está dentro</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Analiza si entró</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Analiza si salió</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Analiza si entró en cualquier punto</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Analiza si salió de cualquier punto</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Analiza si está en cualquier punto</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>Envío GPRS o satelital</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation>El valor de encendido prendido GPRS debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation>El valor de encendido apagado GPRS debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation>El valor de encendido prendido satelital debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation>El valor de encendido apagado satelital debe ser mayor o igual a </translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation> segundos!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>¡Las acciones embarcadas asociadas a una macro deben tener tiempo de activación igual a 0!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaMTC600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - AVD</source>
        <translation>Registro de Acciones Embarcadas - AVD</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>¡es necesario seleccionar una acción embarcada!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta ação embarcada?</source>
        <translation>¿Está seguro de que desea eliminar esta acción embarcada?</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de áreas:</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de Áreas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Quitar del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Área?</source>
        <translation>¿Está seguro de que desea eliminar esta Área?</translation>
    </message>
</context>
<context>
    <name>frmCadAreaAvd</name>
    <message>
        <source>Cadastro de Áreas AVD</source>
        <translation>Registro de áreas AVD</translation>
    </message>
    <message>
        <source>Lista de áreas AVD:</source>
        <translation>Lista de áreas AVD:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Quitar del mapa</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Selecione uma área AVD para editar!</source>
        <translation>¡Seleccione un área AVD para editar!</translation>
    </message>
    <message>
        <source>Selecione somente uma área AVD para editar!</source>
        <translation>¡Seleccione solo un área AVD para editar!</translation>
    </message>
    <message>
        <source>Exibir Área AVD</source>
        <translation>Mostrar Área AVD</translation>
    </message>
    <message>
        <source>Uma Área AVD deve ser selecionada!</source>
        <translation>¡Debe seleccionarse un área AVD!</translation>
    </message>
    <message>
        <source>Remover área AVD</source>
        <translation>Quitar área AVD</translation>
    </message>
    <message>
        <source>Uma área AVD deve ser selecionada!</source>
        <translation>¡Debe seleccionarse un área AVD!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta(s) Área(s) AVD?</source>
        <translation>¿Está seguro de que desea eliminar esta(s) área(s) AVD?</translation>
    </message>
</context>
<context>
    <name>frmCadAreaOnlineWebFrame</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de Áreas</translation>
    </message>
    <message>
        <source>Abrir Google Maps</source>
        <translation>Abrir Google Maps</translation>
    </message>
    <message>
        <source>Não foi possível abrir a página em %1.</source>
        <translation>No fue posible abrir la página en %1.</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo debe ser informado</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>¡Debe informar el tipo de ausencia!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>¡Fecha final menor que fecha inicial!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>¡Fecha fuera del intervalo de búsqueda!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</source>
        <translation>¿Realmente desea incluir una justificación de ausencia con fecha fuera del intervalo seleccionado?
Una vez incluida, para verla debe hacer una nueva consulta con el intervalo que desea consultar!</translation>
    </message>
</context>
<context>
    <name>frmCadEvento</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Registro de Alertas</translation>
    </message>
    <message>
        <source>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</source>
        <translation>El valor mínimo es de 120 segundos (2 minutos) para la acción Tiempo de Envío de Posiciones</translation>
    </message>
    <message>
        <source>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</source>
        <translation>El valor mínimo es de 5 minutos para la acción Intervalo de Posiciones Satelital</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoBase</name>
    <message>
        <source>Lista de alertas:</source>
        <translation>Lista de alertas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Limite de %1 alertas atingido.</source>
        <translation>Límite de %1 alertas alcanzado.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>Identificamos un número elevado de alertas. Elimine una o más alertas antes de guardar los cambios.</translation>
    </message>
    <message>
        <source>Quantidade de alertas superior a %1.</source>
        <translation>Cantidad de alertas superior a %1.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>Identificamos un número elevado de alertas. Elimine una o más alertas e intente guardar nuevamente</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>¡No hay ninguna alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de ações.Remova uma ou mais ações e tente salvar novamente</source>
        <translation>Identificamos un número elevado de acciones. Elimine una o más acciones e intente guardar nuevamente</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este alerta?</source>
        <translation>¿Está seguro de que desea eliminar esta alerta?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione ao menos um veículo.</source>
        <translation>Seleccione al menos un vehículo.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Seleccione una alerta.</translation>
    </message>
    <message>
        <source>Quantidade de ações superior a %1.</source>
        <translation>Cantidad de acciones superior a %1.</translation>
    </message>
    <message>
        <source>Informe o valor de "%1".</source>
        <translation>Ingrese el valor de "%1".</translation>
    </message>
    <message>
        <source>Valor inválido para "%1": %2</source>
        <translation>Valor inválido para "%1": %2</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos los Sensores</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Vehículos sin la alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMTC600</name>
    <message>
        <source>Cadastro de Alertas - AVD</source>
        <translation>Registro de Alertas - AVD</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMirabeckLight</name>
    <message>
        <source>Cadastro de Alertas Mirabeck Light</source>
        <translation>Registro de Alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMotos</name>
    <message>
        <source>Cadastro de Alertas Motos</source>
        <translation>Registro de Alertas Motos</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoRondavelia</name>
    <message>
        <source>Cadastro de Alertas Rondavelia</source>
        <translation>Registro de Alertas Rondavelia</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoRvs</name>
    <message>
        <source>Cadastro de Alertas RVS/LMU-800</source>
        <translation>Registro de Alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoTavrinCaminhoneiro</name>
    <message>
        <source>Cadastro de Alertas Tavrin Caminhoneiro</source>
        <translation>Registro de Alertas Tavrin Camionero</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehículos con la alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Tabla de feriados - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>Nueva tabla de feriados</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Columna Feriado inválida</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.</source>
        <translation>La columna Feriado no puede contener más de 50 caracteres.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>Debe completar el nombre de la tabla de feriados.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Descripción inválida</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Todos los feriados deben tener una descripción.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Fecha inválida</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>La fecha del feriado %1 - %2 es inválida; corríjala antes de continuar.</translation>
    </message>
    <message>
        <source>Os caracteres excedentes serão excluí­dos.</source>
        <translation>Los caracteres excedentes serán eliminados.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Frases Personalizadas</translation>
    </message>
    <message>
        <source>Lista de títulos das frases personalizadas</source>
        <translation>Lista de títulos de las frases personalizadas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>   Adicionar  </source>
        <translation>   Agregar  </translation>
    </message>
    <message>
        <source>      Editar      </source>
        <translation>      Editar      </translation>
    </message>
    <message>
        <source>      Excluir     </source>
        <translation>      Eliminar     </translation>
    </message>
    <message>
        <source>      Fechar     </source>
        <translation>      Cerrar     </translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Editar Frase</source>
        <translation>Editar Frase</translation>
    </message>
    <message>
        <source>Favor selecionar uma frase</source>
        <translation>Por favor, seleccione una frase</translation>
    </message>
    <message>
        <source>Excluir Frase</source>
        <translation>Eliminar Frase</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a frase, </source>
        <translation>¿Desea realmente eliminar la frase, </translation>
    </message>
</context>
<context>
    <name>frmCadFrasePopUp</name>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Dados da Frase</source>
        <translation>Datos de la Frase</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>0 caracteres</source>
        <translation>0 caracteres</translation>
    </message>
    <message>
        <source>* limitado em 20 caracteres.</source>
        <translation>* limitado a 20 caracteres.</translation>
    </message>
    <message>
        <source>* limitada em 100 caracteres.</source>
        <translation>* limitada a 100 caracteres.</translation>
    </message>
    <message>
        <source>Inativar Frase</source>
        <translation>Desactivar Frase</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 caracteres</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>Tamanho máximo do titulo: 20 caracteres.</source>
        <translation>Longitud máxima del título: 20 caracteres.</translation>
    </message>
    <message>
        <source>Tamanho máximo da frase: 100 caracteres.</source>
        <translation>Longitud máxima de la frase: 100 caracteres.</translation>
    </message>
    <message>
        <source>Título da frase não pode estar em branco</source>
        <translation>El título de la frase no puede estar en blanco</translation>
    </message>
    <message>
        <source>Frase não pode estar em branco.</source>
        <translation>La frase no puede estar en blanco.</translation>
    </message>
    <message>
        <source>Título da frase não pode ser alterado</source>
        <translation>El título de la frase no puede ser modificado</translation>
    </message>
    <message>
        <source>Título da frase já utilizado</source>
        <translation>Título de la frase ya utilizado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Existe um áudio pré-definido com o mesmo nome: "%1" !</source>
        <translation>Existe un audio predefinido con el mismo nombre: "%1" !</translation>
    </message>
    <message>
        <source>Confirma o cancelamento ? (as alterações serão perdidas)</source>
        <translation>¿Confirma la cancelación? (los cambios se perderán)</translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Registro de Grupo de Conductores</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Conductores</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>Grupo no seleccionado</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>¡Debe informarse el grupo para editar!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>¡Debe informarse el grupo para eliminar!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Registro de grupos de puntos embarcados</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Enviar grupo de puntos</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Lista de grupos de puntos embarcados:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Puntos fuera del grupo:</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Puntos en el grupo:</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>grupo de puntos</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>¡Inserte al menos un punto en el grupo!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation>Número máximo de puntos de referencia: </translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation>Quite algunos puntos.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de pontos?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de puntos?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>¡Debe seleccionarse un grupo de puntos!</translation>
    </message>
    <message>
        <source>A&amp;lvo</source>
        <translation>&amp;Objetivo</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasAVD</name>
    <message>
        <source>Cadastro de Grupo de áreas AVD embarcadas</source>
        <translation>Registro de grupos de áreas AVD embarcadas</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas AVD embarcadas:</source>
        <translation>Lista de grupos de áreas AVD embarcadas:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Áreas AVD fora do grupo:</source>
        <translation>Áreas AVD fuera del grupo:</translation>
    </message>
    <message>
        <source>Áreas AVD dentro do grupo:</source>
        <translation>Áreas AVD dentro del grupo:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>*novaAreaAVD</source>
        <translation>*nuevaAreaAVD</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de áreas AVD?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de áreas AVD?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas AVD inválido!</source>
        <translation>¡Nombre de grupo de áreas AVD inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área AVD no grupo!</source>
        <translation>¡Inserte al menos un área AVD en el grupo!</translation>
    </message>
    <message>
        <source>Número máximo de áreas AVD:</source>
        <translation>Número máximo de áreas AVD:</translation>
    </message>
    <message>
        <source>Remova algumas áreas AVD.</source>
        <translation>Quite algunas áreas AVD.</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas AVD!</source>
        <translation>¡Es necesario seleccionar un grupo de áreas AVD!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas AVD do grupo</source>
        <translation>¿Está seguro de que desea embarcar las áreas AVD del grupo</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas AVD do veículo</source>
        <translation>¿Está seguro de que desea desembarcar las áreas AVD del vehículo</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>Debe seleccionarse un vehículo para el embarque</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a desembarcação</source>
        <translation>Debe seleccionarse un vehículo para el desembarque</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Lista de grupos de comandos:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Executar o início de operação</source>
        <translation>Ejecutar el inicio de operación</translation>
    </message>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Registro de Grupo de Comandos</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>¡es necesario seleccionar un grupo de comandos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este grupo de comandos?</source>
        <translation>¿Está seguro de que desea eliminar este grupo de comandos?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation>¡Debe seleccionar un vehículo!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar</source>
        <translation>¿Está seguro de que desea aplicar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>A&amp;plicar</source>
        <translation>A&amp;plicar</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Registro de Grupo de Conductores</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Conductores</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo debe informarse</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>¡Debe informarse el cliente!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>¡El campo no puede estar en blanco!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>¡Debe informarse el nombre del grupo de conductores!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Eliminar Grupo de Conductores</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>¿Está seguro de que desea eliminar el grupo de conductores?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Tablas de feriados</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados "%1"?</source>
        <translation>¿Desea eliminar la tabla de feriados "%1"?</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Tabela de Feriados "%1" com Sucesso!</source>
        <translation>¡Tabla de feriados "%1" con éxito!</translation>
    </message>
    <message>
        <source>Excluí­da</source>
        <translation>Eliminada</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de Conducción - Reglas</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Acceso Denegado</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo 'Cliente'.</source>
        <translation>Opción válida solo para usuarios del tipo 'Cliente'.</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Consultar</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>A regra 'Padrão' não pode ser removida.</source>
        <translation>La regla 'Padrão' no puede eliminarse.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>¡No se permite eliminar una regla vigente!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>Esta jornada tiene conductores vinculados que serán migrados al DEFAULT (Ley 13.103). ¿Está seguro de que desea eliminar esta jornada?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: '%1'?</source>
        <translation>¿Realmente desea eliminar la regla: '%1'?</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Cambiar regla</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: '%1'?</source>
        <translation>¿Desea cambiar la Regla Vigente a la regla: '%1'?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Registro de Grupos de Vehículos</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Vehículos vinculados: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation>Vehículos disponibles: %1</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Registro de Grupo</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Escriba el nombre del grupo:</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Por favor, escriba un nombre para el grupo.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Por favor, escriba un nombre sin caracteres especiales</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>Supera el límite de 255 letras, intente nuevamente.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Por favor, escriba un nombre.</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>El grupo que desea eliminar está siendo utilizado por otro login, ¿confirma la eliminación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>¿Está seguro de que desea eliminar este grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation>¿Está seguro de que desea agregar %1 vehículos?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation>¿Está seguro de que desea quitar %1 vehículos?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>¡Es necesario escribir un texto para filtrar!</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>El nombre de la justificación no puede estar vacío</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>Nombre de justificación ya utilizado</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaMTC600</name>
    <message>
        <source>Recurso disponível para
classes Mirabeck.</source>
        <translation>Recurso disponible para
clases Mirabeck.</translation>
    </message>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - AVD</source>
        <translation>Registro de Layouts de Acciones Embarcadas - AVD</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>Nuevo layout</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout "%1"?</source>
        <translation>¿Está seguro de que desea modificar el layout "%1"?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada "%1"?</source>
        <translation>¿Está seguro de que desea eliminar el layout de acción embarcada "%1"?</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>¡El layout debe contener al menos una acción embarcada!</translation>
    </message>
    <message>
        <source>O layout deve ser salvo antes de ser embarcado.</source>
        <translation>El layout debe guardarse antes de embarcarse.</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>Para embarcar un layout de acciones embarcadas es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>¿Está seguro de que desea quitar esta acción embarcada?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar "%1" no veí­culo "%2"?</source>
        <translation>¿Está seguro de que desea embarcar "%1" en el vehículo "%2"?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>Registro de Layouts AVL</translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>Lista de layouts AVL:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Desembarcar layout AVL</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation>Inicio de viaje</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fin de viaje</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Pernocte</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Reinicio de viaje</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Macro TMCD</source>
        <translation>Registro de Layout de Macro TMCD</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro TMCD:</source>
        <translation>Lista de Layouts de Macro TMCD:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Macro com nome repetido: </source>
        <translation>Macro con nombre repetido: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>¿Está seguro de que desea eliminar este layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>¿Está seguro de que desea embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroTd50</name>
    <message>
        <source>Cadastro de Layout de Macro TD50</source>
        <translation>Registro de Layout de Macro TD50</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Mirabeck.</source>
        <translation>Recurso disponible para clases Mirabeck.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Atajo inválido. Elija entre 0 y 255.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>¿Está seguro de que desea eliminar este layout?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar este layout?</source>
        <translation>¿Está seguro de que desea cancelar este layout?</translation>
    </message>
    <message>
        <source>É preciso alterar o layout para embarcar neste veículo novamente!</source>
        <translation>¡Es necesario cambiar el layout para embarcar en este vehículo nuevamente!</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>Para embarcar un layout de macros es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>¿Está seguro de que desea embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>SRV</translation>
    </message>
    <message>
        <source>MSG</source>
        <translation>MSG</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>TXT</translation>
    </message>
    <message>
        <source>Desbloquear</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Bloquear</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Macro TD50</source>
        <translation>Macro TD50</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>¡No es posible cambiar una macro que se está usando como próxima macro!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Escriba el nombre de la función. (Hasta tres caracteres)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Elija una macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Nombre de función existente.</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation>¿Realmente desea eliminar la macro asociada al botón </translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation>No fue posible limpiar la macro asociada al botón </translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>¿Está seguro de que desea quitar la raíz seleccionada?</translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Atajo existente en este layout.</translation>
    </message>
    <message>
        <source>Deseja %1 o layout "%2"?
Esta ação %3 qualquer alteração no layout</source>
        <translation>¿Desea %1 el layout "%2"?
Esta acción %3 cualquier cambio en el layout</translation>
    </message>
    <message>
        <source>DESBLOQUEAR</source>
        <translation>DESBLOQUEAR</translation>
    </message>
    <message>
        <source>BLOQUEAR</source>
        <translation>BLOQUEAR</translation>
    </message>
    <message>
        <source>PERMITIRÁ</source>
        <translation>PERMITIRÁ</translation>
    </message>
    <message>
        <source>IMPEDIRÁ</source>
        <translation>IMPEDIRÁ</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Registro de Layouts de Teclado</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Lista de layouts de teclado:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Mensajes:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Defecto:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Preconfigurada:</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Texto:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Grupos de vehículos no permitidos:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Grupos de vehículos permitidos:</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Lista de logins:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filtro de vehículos no permitidos</translation>
    </message>
    <message>
        <source>Filtro de veículos permitidos</source>
        <translation>Filtro de vehículos permitidos</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Veículos não permitidos:</source>
        <translation>Vehículos no permitidos:</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Vehículos permitidos:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filtro de grupos de vehículos no permitidos</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filtro de grupos de vehículos permitidos</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>¡Debe seleccionarse un login!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este login?</source>
        <translation>¿Está seguro de que desea eliminar este login?</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>¡Es necesario escribir un texto para filtrar!</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
</context>
<context>
    <name>frmCadLoginDetalhe</name>
    <message>
        <source>Cadastro de login</source>
        <translation>Registro de login</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Registro de alertas</translation>
    </message>
    <message>
        <source>Cadastro de layout TD40</source>
        <translation>Registro de layout TD40</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Registro de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Registro de acción embarcada</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Ventana de alertas</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Registro de áreas</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Registro de rutas</translation>
    </message>
    <message>
        <source>Cadastro de layout TMCD</source>
        <translation>Registro de layout TMCD</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>Registro de layout AVL</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Registro de grupo de comandos</translation>
    </message>
    <message>
        <source>Cadastro de macros TD50</source>
        <translation>Registro de macros TD50</translation>
    </message>
    <message>
        <source>Cadastro de layout TD50</source>
        <translation>Registro de layout TD50</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Registro de embarque de conductor</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada AVD</source>
        <translation>Registro de acción embarcada AVD</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada AVD</source>
        <translation>Registro de layout de acción embarcada AVD</translation>
    </message>
    <message>
        <source>Cadastro de área AVD</source>
        <translation>Registro de área AVD</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas AVD</source>
        <translation>Registro de grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Registro de layout de grupo de puntos</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Registro de conductor</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas AVD</source>
        <translation>Configuración de grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas AVD</source>
        <translation>Registro de layout de grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Direccionamiento de vehículos</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro TD50</source>
        <translation>Registro de secuencia de macros TD50</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Registro de secuencia de puntos</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Agregar secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Eliminar secuenciamiento de macros</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Registro de hoja de ruta hablada</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Registro de áreas online</translation>
    </message>
    <message>
        <source>Bloquear/Desbloquear Layout TD50</source>
        <translation>Bloquear/Desbloquear layout TD50</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Activar/Desactivar bloqueo</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Iniciar/Finalizar operación</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Insertar nota</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Activar/Desactivar actuador</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Texto libre para teclado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Solicitar posición</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Cambiar tiempo detenido</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Cambiar velocidad máxima</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Activar/Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Intervalo de posiciones satelital</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inhibir/Desinhibir sensores</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Ajustar horómetro</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Ajustar odómetro</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Cambiar velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>Disparo de audio AVD</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Configurar contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reiniciar alarma limpiando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reiniciar alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Cadastro de logins</source>
        <translation>Registro de logins</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Datos del login</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Tiempo de análisis para transmisión satelital</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation>Login inválido</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre inválido</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>¡Contraseña inválida!</translation>
    </message>
</context>
<context>
    <name>frmCadMacroTd50</name>
    <message>
        <source>Cadastro de Macro TD50</source>
        <translation>Registro de Macro TD50</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta macro?</source>
        <translation>¿Está seguro de que desea eliminar esta macro?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Cadastra um motorista com base nos dados do motorista selecionado.
 Necessário vincular a um cliente diferente do motorista de origem!</source>
        <translation>Registra un conductor a partir de los datos del conductor seleccionado.
 ¡Es necesario vincularlo a un cliente distinto del conductor de origen!</translation>
    </message>
    <message>
        <source>Motorista Genérico</source>
        <translation>Conductor Genérico</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>Conductor no seleccionado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>¡Debe informarse el conductor para editar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>¡Debe informarse el conductor para duplicar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe informarse el conductor!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este cadastro de motorista?</source>
        <translation>¿Está seguro de que desea eliminar este registro de conductor?</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Mostrar Contraseña del conductor</translation>
    </message>
    <message>
        <source>O motorista </source>
        <translation>El conductor </translation>
    </message>
    <message>
        <source> possui a senha </source>
        <translation> tiene la contraseña </translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Lista de puntos de referencia:</translation>
    </message>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Registro de Puntos de Referencia</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Seleccionar todos</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Quitar del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>¡Seleccione un punto para editar!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>¡Seleccione solo un punto para editar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este(s) ponto(s)?</source>
        <translation>¿Está seguro de que desea eliminar este(s) punto(s)?</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Mostrar en el &amp;mapa</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Lista de rotas:</source>
        <translation>Lista de rutas:</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Registro de Rutas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Mos&amp;trar en el mapa</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Quitar rutas del mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Importar y trazar...</translation>
    </message>
    <message>
        <source> Raio: </source>
        <translation> Radio: </translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metros</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta rota?</source>
        <translation>¿Está seguro de que desea eliminar esta ruta?</translation>
    </message>
    <message>
        <source>Erro na importação</source>
        <translation>Error en la importación</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Arquivos KML (*.kml);;Todos os Arquivos (*)</source>
        <translation>Archivos KML (*.kml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo: %1</source>
        <translation>Error al leer el archivo: %1</translation>
    </message>
    <message>
        <source>Falha ao converter a coordenada: %1, %2</source>
        <translation>Error al convertir la coordenada: %1, %2</translation>
    </message>
    <message>
        <source>Arquivo KML inválido!</source>
        <translation>¡Archivo KML inválido!</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo KML: %1</source>
        <translation>Error al leer el archivo KML: %1</translation>
    </message>
    <message>
        <source>Rota sem nenhuma coordenada.</source>
        <translation>Ruta sin ninguna coordenada.</translation>
    </message>
    <message>
        <source>Rota importada com sucesso!</source>
        <translation>¡Ruta importada con éxito!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Radio de las rutas</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>&amp;Radio de las rutas</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Rota %1 sem nenhuma coordenada.</source>
        <translation>Ruta %1 sin ninguna coordenada.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>¡Información enviada al servidor!</translation>
    </message>
    <message>
        <source>Instruções para criar um arquivo KML no Google My Maps</source>
        <translation>Instrucciones para crear un archivo KML en Google My Maps</translation>
    </message>
    <message>
        <source>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</source>
        <translation>Google My Maps es una herramienta poderosa para crear mapas personalizados. Siga los pasos a continuación para crear un archivo KML:</translation>
    </message>
    <message>
        <source>Acesse o Google My Maps em</source>
        <translation>Acceda a Google My Maps en</translation>
    </message>
    <message>
        <source>Logue na sua conta Google, ou crie uma caso não tenha.</source>
        <translation>Ingrese a su cuenta de Google, o cree una si no la tiene.</translation>
    </message>
    <message>
        <source>Clique em 'Criar um novo mapa' ou selecione um mapa existente.</source>
        <translation>Haga clic en 'Crear un mapa nuevo' o seleccione un mapa existente.</translation>
    </message>
    <message>
        <source>Adicione a(s) rota(s) desejada(s).</source>
        <translation>Agregue la(s) ruta(s) deseada(s).</translation>
    </message>
    <message>
        <source>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione 'Exportar para KML/KMZ'.</source>
        <translation>En el navegador, haga clic en los tres puntos verticales en la esquina superior izquierda del mapa y seleccione 'Exportar a KML/KMZ'.</translation>
    </message>
    <message>
        <source>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</source>
        <translation>Seleccione la opción mapa completo si desea exportar varias rutas, o seleccione solo la ruta deseada.</translation>
    </message>
    <message>
        <source>Selecione a opção 'Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.'.</source>
        <translation>Seleccione la opción 'Exportar como KML en lugar de KMZ. No todos los íconos son compatibles.'.</translation>
    </message>
    <message>
        <source>Clique em 'Download'.</source>
        <translation>Haga clic en 'Descargar'.</translation>
    </message>
    <message>
        <source>Salve o arquivo KML no seu computador.</source>
        <translation>Guarde el archivo KML en su computadora.</translation>
    </message>
    <message>
        <source>Seu arquivo KML agora está pronto para ser importado no NELVI.</source>
        <translation>Su archivo KML ya está listo para ser importado en NELVI.</translation>
    </message>
    <message>
        <source>Caso possua mais de uma rota, utilizar a opção 'importar várias', se não, utilizar a opção 'importar e plotar'.</source>
        <translation>Si tiene más de una ruta, utilice la opción 'importar varias'; si no, utilice la opción 'importar y trazar'.</translation>
    </message>
    <message>
        <source>Criar arquivo KML</source>
        <translation>Crear archivo KML</translation>
    </message>
    <message>
        <source>Coordenada inválida no ponto %1: %2, %3</source>
        <translation>Coordenada inválida en el punto %1: %2, %3</translation>
    </message>
    <message>
        <source>Rota "%1": %2</source>
        <translation>Ruta "%1": %2</translation>
    </message>
    <message>
        <source>O servidor recusou %1 de %2 rotas:</source>
        <translation>El servidor rechazó %1 de %2 rutas:</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 segundos: %2 de %3 rotas não foram confirmadas.</source>
        <translation>El servidor no respondió en %1 segundos: %2 de %3 rutas no fueron confirmadas.</translation>
    </message>
    <message>
        <source>Falha no envio das rotas: a sessão terminou antes de o servidor confirmar %1 de %2 rotas.</source>
        <translation>Falló el envío de las rutas: la sesión terminó antes de que el servidor confirmara %1 de %2 rutas.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem uma rota de %2 pontos; o máximo é %3 pontos.</source>
        <translation>El archivo "%1" tiene una ruta de %2 puntos; el máximo es %3 puntos.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem a rota %2 com %3 pontos; o máximo é %4 pontos.</source>
        <translation>El archivo "%1" tiene la ruta %2 con %3 puntos; el máximo es %4 puntos.</translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo "%1". Cada rota precisa estar em uma pasta (Folder) e ter um elemento coordinates com ao menos dois pontos (longitude,latitude).</source>
        <translation>No se encontró ninguna ruta en el archivo "%1". Cada ruta debe estar en una carpeta (Folder) y tener un elemento coordinates con al menos dos puntos (longitud,latitud).</translation>
    </message>
    <message>
        <source>Importar &amp;várias...</source>
        <translation>Importar &amp;varias...</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>Cadastro de Rota Embarcável</source>
        <translation>Registro de rutas embarcables</translation>
    </message>
    <message>
        <source>Fil&amp;tro:</source>
        <translation>Fil&amp;tro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Abrir &amp;mapa</source>
        <translation>Abrir &amp;mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Embarcar/&amp;Desembarcar</source>
        <translation>Embarcar/&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</source>
        <translation>Por seguridad, los parámetros y el mapa de la ruta no podrán editarse.
Si es necesario realizar modificaciones,
efectúe un nuevo registro con las configuraciones deseadas.</translation>
    </message>
    <message>
        <source>Edição de Rota</source>
        <translation>Edición de ruta</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audible</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Reporte de violación</translation>
    </message>
    <message>
        <source>&amp;Nome da rota:</source>
        <translation>&amp;Nombre de la ruta:</translation>
    </message>
    <message>
        <source>Ação:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Rota Embarcável</source>
        <translation>Ruta embarcable</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAPA</translation>
    </message>
    <message>
        <source>ROTA</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Reacao</source>
        <translation>Reaccion</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Valor(rtedisponivel) Orig.</source>
        <translation>Valor(rtedisponivel) Orig.</translation>
    </message>
    <message>
        <source>clioid</source>
        <translation>clioid</translation>
    </message>
    <message>
        <source>geroid</source>
        <translation>geroid</translation>
    </message>
    <message>
        <source>Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?</source>
        <translation>¡Inclusión realizada con éxito! ¿Desea registrar el trayecto?</translation>
    </message>
    <message>
        <source>Exclusão efetuada com sucesso!</source>
        <translation>¡Eliminación realizada con éxito!</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Comando para embarque de rota enviado com sucesso!</source>
        <translation>¡Comando para embarcar la ruta enviado con éxito!</translation>
    </message>
    <message>
        <source>Comando para desembarque de rota enviado com sucesso!!</source>
        <translation>¡¡Comando para desembarcar la ruta enviado con éxito!!</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione uma Rota!</source>
        <translation>¡Seleccione una ruta!</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a rota (%1) selecionada?</source>
        <translation>¿Realmente desea eliminar la ruta (%1) seleccionada?</translation>
    </message>
    <message>
        <source>Confirma os dados?</source>
        <translation>¿Confirma los datos?</translation>
    </message>
    <message>
        <source>Informe o nome da Rota!</source>
        <translation>¡Informe el nombre de la ruta!</translation>
    </message>
    <message>
        <source>Informe a Tolerância!</source>
        <translation>¡Informe la tolerancia!</translation>
    </message>
    <message>
        <source>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</source>
        <translation>¡Valores permitidos para la tolerancia entre %1(mts) y %2(mts)!</translation>
    </message>
    <message>
        <source>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</source>
        <translation>¡Seleccione una de las opciones (Bloqueo/Sirena/Alerta audible/Reporte de violación)!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Nome %1 já utilizado!</source>
        <translation>¡Nombre %1 ya utilizado!</translation>
    </message>
    <message>
        <source>T&amp;olerância (m):</source>
        <translation>T&amp;olerancia (m):</translation>
    </message>
    <message>
        <source>Deseja cadastrar o trajeto?</source>
        <translation>¿Desea registrar el trayecto?</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tempo esgotado aguardando o serviço de rotas.</source>
        <translation>Tiempo agotado esperando el servicio de rutas.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível abrir a página em %1.</source>
        <translation>No fue posible abrir la página en %1.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum trajeto foi associado!</source>
        <translation>¡No se asoció ningún trayecto!</translation>
    </message>
    <message>
        <source>Rotas Embarcadas</source>
        <translation>Rutas embarcadas</translation>
    </message>
    <message>
        <source>Erro(%1), ao associar o Mapa!</source>
        <translation>¡Error(%1) al asociar el mapa!</translation>
    </message>
    <message>
        <source>Erro ao associar Mapa! - %1</source>
        <translation>¡Error al asociar el mapa! - %1</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroTd50</name>
    <message>
        <source>sequência de macro</source>
        <translation>secuencia de macro</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(Sin Descripción)</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>¡Secuencia de macro enviada con éxito!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Seleccione una secuencia de macro.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Sequência de macro?</source>
        <translation>¿Está seguro de que desea eliminar esta secuencia de macro?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>¡Debe seleccionarse una secuencia!</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>¡Secuencia de macro embarcada con éxito!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>¡Secuencia de macro desembarcada con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Subir secuencia de puntos</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Solo subir los puntos.</translation>
    </message>
    <message>
        <source>* Serão processados apenas os 50 primeiros pontos do arquivo enviado.</source>
        <translation>* Solo se procesarán los primeros 50 puntos del archivo enviado.</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Layout de puntos:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Patente del vehículo:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>¡Secuencia de puntos de referencia embarcada con éxito!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>Texto CSV (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>El archivo seleccionado excede el tamaño máximo de "</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>¿Está seguro de que desea subir los puntos de referencia del archivo?</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</source>
        <translation>¡Debe seleccionar un archivo y un vehículo para embarcar la secuencia de puntos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo </source>
        <translation>¿Está seguro de que desea subir estos puntos de referencia del archivo?
ATENCIÓN: Para el vehículo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  </source>
        <translation>¿Está seguro de que desea embarcar los puntos de referencia del archivo en el vehículo  </translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tiempo de Conducción - Reglas</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>El campo Nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</source>
        <translation>¡El límite de la jornada total para no considerar la comida debe ser mayor que 00:00!</translation>
    </message>
    <message>
        <source>Limite de Troca de Turno deve ser maior que 00:00!</source>
        <translation>¡El límite de Cambio de Turno debe ser mayor que 00:00!</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</source>
        <translation>¡El límite de la jornada total para no considerar la comida debe ser menor que la Jornada!</translation>
    </message>
    <message>
        <source>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</source>
        <translation>¡El máximo de Hora Extra Permitida (solo tablet) es de 12h!</translation>
    </message>
    <message>
        <source>A regra com nome %1 já existe!</source>
        <translation>¡Ya existe una regla con el nombre %1!</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoTMS3</name>
    <message>
        <source>Cadastro de Layout de Teclado TMS3</source>
        <translation>Registro de Layout de Teclado TMS3</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Lista de Layouts de Teclado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Layout TMS3</source>
        <translation>Layout TMS3</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>
A alteração será válida apenas para novos embarques
</source>
        <translation>
El cambio será válido solo para nuevos embarques
</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>¿Está seguro de que desea guardar el layout?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>¡No es posible guardar un layout vacío!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>¿Está seguro de que desea eliminar este Layout?</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>¿Está seguro de que desea embarcar el layout</translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation>¿Está seguro de que desea desembarcar la macro del vehículo </translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:
</source>
        <translation>El layout está embarcado en los siguientes vehículos:
</translation>
    </message>
    <message>
        <source>*Novo</source>
        <translation>*Nuevo</translation>
    </message>
    <message>
        <source>e mais 1 veículo</source>
        <translation>y 1 vehículo más</translation>
    </message>
    <message>
        <source>e mais %1 veículos</source>
        <translation>y %1 vehículos más</translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroTd50</name>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Tiempo de Conducción - Configuración de Macros</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>¡Tipo guardado con éxito!</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>Cancelar co&amp;mando</translation>
    </message>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancelar Comando</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Fecha de Envío</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>¡Puerto inválido!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>¡Debe informarse el número del puerto fijo para Google Earth!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>¡El puerto fijo para Google Earth no puede ser el mismo puerto de conexión del sistema!</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>El intervalo de actualización de Google Earth debe ser de al menos 1 min</translation>
    </message>
    <message>
        <source>Host do proxy é obrigatório!</source>
        <translation>¡El host del proxy es obligatorio!</translation>
    </message>
    <message>
        <source>Porta do proxy inválida!</source>
        <translation>¡Puerto del proxy inválido!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Notificações Tavrin</source>
        <translation>&amp;Notificaciones Tavrin</translation>
    </message>
    <message>
        <source>Nelvi</source>
        <translation>Nelvi</translation>
    </message>
    <message>
        <source>&amp;Notificações Haverund</source>
        <translation>&amp;Notificaciones Haverund</translation>
    </message>
    <message>
        <source>Quilvaro</source>
        <translation>Quilvaro</translation>
    </message>
    <message>
        <source>&amp;Notificações OrlandiVex</source>
        <translation>&amp;Notificaciones OrlandiVex</translation>
    </message>
    <message>
        <source>Orlandivex</source>
        <translation>Orlandivex</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>No se seleccionó ningún huso horario.</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>IP's permitidos</source>
        <translation>IPs permitidas</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Seleccione los logins permitidos</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Actualizar logins permitidos</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Actualiza la vinculación del/de los login(s) al perfil.</translation>
    </message>
    <message>
        <source>logoid</source>
        <translation>logoid</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>peroid</source>
        <translation>peroid</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>Ya existe un perfil con el mismo nombre.</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>Es necesario completar los campos obligatorios.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? </source>
        <translation>¿Está seguro de que desea eliminar este perfil? </translation>
    </message>
    <message>
        <source>Todos os possíveis logins vinculados serão removidos deste Perfil.</source>
        <translation>Todos los logins vinculados serán quitados de este perfil.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>IP inválida.</translation>
    </message>
    <message>
        <source>Idioma de código %1</source>
        <translation>Idioma de código %1</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Amarelo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>¡es necesario seleccionar un ícono!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>¡es necesario seleccionar uno o más vehículos!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>¡ícono(s) cambiado(s) con éxito!</translation>
    </message>
</context>
<context>
    <name>frmEditarGrupoRotograma</name>
    <message>
        <source>Adicionar ao Grupo</source>
        <translation>Agregar al Grupo</translation>
    </message>
    <message>
        <source>Lista de Pontos</source>
        <translation>Lista de Puntos</translation>
    </message>
    <message>
        <source>Lista de Áreas</source>
        <translation>Lista de Áreas</translation>
    </message>
    <message>
        <source>Mostrar de:</source>
        <translation>Mostrar de:</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <source>Disponíveis</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del Área</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Qtd. Vértices</source>
        <translation>Cant. Vértices</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>Selecionados</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Adicionar Áreas - Grupo %1</source>
        <translation>Agregar Áreas - Grupo %1</translation>
    </message>
    <message>
        <source>Adicionar Pontos - Grupo %1</source>
        <translation>Agregar Puntos - Grupo %1</translation>
    </message>
    <message>
        <source>Áreas disponíveis</source>
        <translation>Áreas disponibles</translation>
    </message>
    <message>
        <source>Pontos disponíveis</source>
        <translation>Puntos disponibles</translation>
    </message>
    <message>
        <source>Áreas selecionadas</source>
        <translation>Áreas seleccionadas</translation>
    </message>
    <message>
        <source>Pontos selecionados</source>
        <translation>Puntos seleccionados</translation>
    </message>
    <message>
        <source>Mostrar Áreas de:</source>
        <translation>Mostrar Áreas de:</translation>
    </message>
    <message>
        <source>Mostrar Pontos de:</source>
        <translation>Mostrar Puntos de:</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nombre del Punto</translation>
    </message>
    <message>
        <source>Selecione o Grupo</source>
        <translation>Seleccione el Grupo</translation>
    </message>
    <message>
        <source>Quantidade Inválida</source>
        <translation>Cantidad Inválida</translation>
    </message>
    <message>
        <source>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</source>
        <translation>La cantidad de Puntos/Áreas supera el máximo permitido en el Layout.</translation>
    </message>
    <message>
        <source>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %1 vértices do seu Layout.</source>
        <translation>La cantidad de Vértices supera el máximo permitido. Por favor reduzca %1 vértices de su Layout.</translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Programación mensual de tiempo de conducción - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>Nueva programación</translation>
    </message>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Informes programados</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Informe de jornada</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Nombre de la programación:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Grupo de conductores (telemetría):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Informes – Tiempo de conducción (horas trabajadas)</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Consolidado</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Analítico por evento</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>Generar archivo por conductor</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Detallado semanal</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Generar con ajustes</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Procesamiento del informe</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Día de procesamiento:</translation>
    </message>
    <message>
        <source>Data de processamento</source>
        <translation>Fecha de procesamiento</translation>
    </message>
    <message>
        <source>do próximo Relatório:</source>
        <translation>próximo informe:</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Período de procesamiento del informe</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>Día inicial del período:</translation>
    </message>
    <message>
        <source>Inicio do período do</source>
        <translation>Inicio del período del</translation>
    </message>
    <message>
        <source>próximo relatório:</source>
        <translation>próximo informe:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Día final del período:</translation>
    </message>
    <message>
        <source>Fim do período do</source>
        <translation>Fin del período del</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrización</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Tabla de feriados:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Jornada laboral semanal:</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Informe analítico</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Columnas opcionales del informe</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora nocturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso del día anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturna</source>
        <translation>Feriados y DSR nocturno</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora nocturna reducida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas conducidas semanales</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Cambio de turno</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra diurna</translation>
    </message>
    <message>
        <source>Refeição não apontada</source>
        <translation>Comida no registrada</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Descanso total</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra nocturna</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* Las columnas de arriba se muestran en el informe si se seleccionan. Todas las demás columnas que no figuran en estas opciones se muestran siempre.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Informe consolidado</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Información opcional</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Firma obligatoria</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF del conductor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</source>
        <translation>Con esta opción marcada, los informes de jornada y los informes Analítico y Analítico por evento incluyen un campo de firma para los conductores.</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>No considerar feriados</translation>
    </message>
    <message>
        <source>Selecione um cliente válido.</source>
        <translation>Seleccione un cliente válido.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nombre de la programación</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>Debe completar el nombre de la programación.</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>El nombre de la programación solo puede contener letras, números, espacios o _.</translation>
    </message>
    <message>
        <source>Selecione um Cliente.</source>
        <translation>Seleccione un cliente.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Grupo de conductores (telemetría)</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Seleccione un grupo de conductores.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Seleccione al menos un tipo de informe.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>Día inicial del período</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Seleccione el día de procesamiento del informe.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada laboral semanal</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>La jornada laboral semanal debe tener un solo día marcado como DSR.</translation>
    </message>
    <message>
        <source>Nome do Agendamento duplicado</source>
        <translation>Nombre de programación duplicado</translation>
    </message>
    <message>
        <source>O Nome do Agendamento já existe!</source>
        <translation>¡El nombre de la programación ya existe!</translation>
    </message>
    <message>
        <source>Relatório duplicado</source>
        <translation>Informe duplicado</translation>
    </message>
    <message>
        <source>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</source>
        <translation>Los parámetros de la programación %1 son iguales a los de la programación %2 para el informe %3.
Cambie los parámetros de la programación %4 para evitar datos duplicados; si no es necesario cambiarlos, espere la generación de los datos de la programación %5.</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Perí­odo.</source>
        <translation>Seleccione el día inicial del período.</translation>
    </message>
    <message>
        <source>Dia Final do Perí­odo</source>
        <translation>Día final del período</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Perí­odo.</source>
        <translation>Seleccione el día final del período.</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de licencia</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Fecha de admisión</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de conductor</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>Selecione um motorista para adicionar!</source>
        <translation>¡Seleccione un conductor para agregar!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no veículo placa </source>
        <translation>¿Está seguro de que desea embarcar el/los conductor(es) en el vehículo patente </translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation>¡Seleccione al menos un vehículo para desembarcar!</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de Conductores</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Filtros de Conductores</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de Licencia:</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Sucursal:</translation>
    </message>
    <message>
        <source>Tempo de Contratação:</source>
        <translation>Tiempo de Contratación:</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Tipo de Conductor:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Filtro Patente</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Embarcar (Agregando)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Embarcar (Reemplazando)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Desembarcar (Conductor Sel.)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Desembarcar (Todos)</translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation>- Comando enviado con éxito.</translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation>- Hay conductores que no pudieron quitarse porque los embarcó otro usuario (Consulte el informe).</translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation>- Falla en el embarque para el/los vehículo(s) marcado(s) en rojo - El mismo login ya está embarcado por otro usuario (Consulte el informe).</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>idMotorista</source>
        <translation>idMotorista</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de licencia</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Fecha de admisión</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de conductor</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <source>idCliente</source>
        <translation>idCliente</translation>
    </message>
    <message>
        <source>idVeiculo</source>
        <translation>idVeiculo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea embarcar el/los conductor(es) en el/los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Embarque já enviado.</source>
        <translation>Embarque ya enviado.</translation>
    </message>
    <message>
        <source>Acompanhe a execução através do relatório de comandos!</source>
        <translation>¡Siga la ejecución en el informe de comandos!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para desembarcar!</source>
        <translation>¡Seleccione al menos un conductor y un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea desembarcar el/los conductor(es) de el/los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation>¡Seleccione al menos un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>¿Está seguro de que desea desembarcar todos los conductores de el/los vehículo(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Limpiar filtros</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueRota</name>
    <message>
        <source>Embarque/Desembarque de Rota</source>
        <translation>Embarque/Desembarque de ruta</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tolerância(mts) : </source>
        <translation>Tolerancia(mts) : </translation>
    </message>
    <message>
        <source>Reação:</source>
        <translation>Reacción:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audible</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Reporte de violación</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>&amp;Placa:</source>
        <translation>&amp;Patente:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Flota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>O embarque da rota é compatível somente com equipamentos LMU4233 e MSC830</source>
        <translation>El embarque de la ruta es compatible solo con equipos LMU4233 y MSC830</translation>
    </message>
    <message>
        <source>&amp;&lt;&lt;</source>
        <translation>&amp;&lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;&gt;&gt;</source>
        <translation>&amp;&gt;&gt;</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enviando...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioTD50</name>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>El campo decimal es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>El campo numérico es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>El campo texto es obligatorio, por favor complételo.</translation>
    </message>
    <message>
        <source>Enviar formulário TD50 - </source>
        <translation>Enviar formulario TD50 - </translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>El campo de selección es obligatorio, por favor, elija uno de ellos.</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioTMCD</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>Para solicitar que el conductor complete el formulario, la casilla deberá estar marcada.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>En blanco  </translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de Fichaje</translation>
    </message>
    <message>
        <source>Não há motoristas válidos ou tipos de evento cadastrados.</source>
        <translation>No hay conductores válidos o tipos de evento registrados.</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
</context>
<context>
    <name>frmImpAreaInconsistencias</name>
    <message>
        <source>Linha do arquivo</source>
        <translation>Línea del archivo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nombre del área</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistencia</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Registro de Áreas</translation>
    </message>
    <message>
        <source>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</source>
        <translation>Verifique las inconsistencias encontradas y haga las correcciones necesarias antes de continuar.</translation>
    </message>
    <message>
        <source>Inconsistências no Nome</source>
        <translation>Inconsistencias en el nombre</translation>
    </message>
    <message>
        <source>Inconsistências no Layout</source>
        <translation>Inconsistencias en el diseño</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Nome já existente</source>
        <translation>Nombre ya existente</translation>
    </message>
</context>
<context>
    <name>frmImpAreaModelo</name>
    <message>
        <source>Importar Áreas</source>
        <translation>Importar Áreas</translation>
    </message>
    <message>
        <source>Faça o download do </source>
        <translation>Descargue el </translation>
    </message>
    <message>
        <source>modelo de arquivo de áreas</source>
        <translation>modelo de archivo de áreas</translation>
    </message>
    <message>
        <source> para importação.</source>
        <translation> para importación.</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Importar Área</source>
        <translation>&amp;Importar Área</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Texto TXT (*.txt)</source>
        <translation>Texto TXT (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>¡Archivo no seleccionado!</translation>
    </message>
    <message>
        <source>Salvar o Modelo de Importação no arquivo</source>
        <translation>Guardar el Modelo de Importación en el archivo</translation>
    </message>
    <message>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo %1.</source>
        <translation>No fue posible guardar el archivo %1.</translation>
    </message>
    <message>
        <source>Arquivo salvo</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Archivo guardado en </translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotograma</name>
    <message>
        <source>Ao Entrar</source>
        <translation>Al Entrar</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Audio de tramo</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Vista Previa de la Reproducción</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Tramo seco</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Tramo con lluvia</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Límite de Velocidad</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Cambiar límite después de</translation>
    </message>
    <message>
        <source>(segundos dentro do grupo)</source>
        <translation>(segundos dentro del grupo)</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al Salir</translation>
    </message>
    <message>
        <source>Restaurar configuração padrão</source>
        <translation>Restaurar configuración predeterminada</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Itens de Análise Grupo %1</source>
        <translation>Ítems de Análisis Grupo %1</translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotogramaVelocidadeArea</name>
    <message>
        <source>Velocidades da área</source>
        <translation>Velocidades del área</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Al Entrar</translation>
    </message>
    <message>
        <source>No seco</source>
        <translation>En seco</translation>
    </message>
    <message>
        <source>Com chuva</source>
        <translation>Con lluvia</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al Salir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nenhuma seta cadastrada</source>
        <translation>Ninguna flecha registrada</translation>
    </message>
    <message>
        <source>Seta</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Descrição do audio</source>
        <translation>Descripción del audio</translation>
    </message>
    <message>
        <source>%1 seg</source>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>Erro velocidade</source>
        <translation>Error de velocidad</translation>
    </message>
    <message>
        <source>Erro tempo de espera</source>
        <translation>Error de tiempo de espera</translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasAvd</name>
    <message>
        <source>Layout de Áreas AVD</source>
        <translation>Layout de áreas AVD</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas AVD:</source>
        <translation>Lista de layouts de áreas AVD:</translation>
    </message>
    <message>
        <source>Adicionar Área AVD</source>
        <translation>Agregar Área AVD</translation>
    </message>
    <message>
        <source>Copiar áreas AVD do grupo</source>
        <translation>Copiar áreas AVD del grupo</translation>
    </message>
    <message>
        <source>Excluir Áreas AVD Selecionadas</source>
        <translation>Eliminar Áreas AVD Seleccionadas</translation>
    </message>
    <message>
        <source>Lista de áreas AVD</source>
        <translation>Lista de áreas AVD</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos uma área AVD antes de salvar!</source>
        <translation>¡Por favor, seleccione al menos un área AVD antes de guardar!</translation>
    </message>
    <message>
        <source>A área avd %1 já foi encontrada na lista %2!
 Você deseja manter a área avd no grupo ou mover para um novo grupo?</source>
        <translation>¡El área AVD %1 ya se encontró en la lista %2!
 ¿Desea mantener el área AVD en ese grupo o moverla al nuevo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas AVD "%1"no veí­culo %2?</source>
        <translation>¿Está seguro de que desea embarcar el layout de grupos de áreas AVD "%1" en el vehículo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos "ÁREA DE RISCO" e "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"</source>
        <translation>

Obs. Para este vehículo solo se embarcarán los grupos "ÁREA DE RIESGO" y "CENTRO DE CONTROL Y DISTRIBUCIÓN (CCD)"</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas AVD do veí­culo %1?</source>
        <translation>¿Está seguro de que desea desembarcar el layout de grupos de áreas AVD del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualTMS3</name>
    <message>
        <source>Layout Atual TMS3 </source>
        <translation>Layout Actual TMS3 </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>Layout: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Texto de la Macro</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
</context>
<context>
    <name>frmLayoutEmbarcado</name>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el embarque/desembarque. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último embarque</translation>
    </message>
    <message>
        <source>Item não selecionado</source>
        <translation>Ítem no seleccionado</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>¡es necesario seleccionar un ítem de la lista!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Layout de puntos</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Lista de layouts:</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Agregar Punto</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copiar puntos del grupo</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Eliminar Puntos Seleccionados</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>¡Error al recibir los nombres de los grupos!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Lista de puntos</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>¡Por favor, seleccione al menos un punto antes de guardar!</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>¡El punto %1 ya está en la lista %2!
¿Desea mantener el punto en el grupo o moverlo al nuevo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos "%1" no veí­culo %2?</source>
        <translation>¿Está seguro de que desea embarcar el layout de grupos de puntos "%1" en el vehículo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos "PONTO PARADA NO CLIENTE" e "PONTO DE CHECAGEM" 
Não serão embarcados os demais pontos.</source>
        <translation>

Obs. Para este vehículo solo se embarcarán los grupos "PUNTO DE PARADA EN EL CLIENTE" y "PUNTO DE CONTROL"
No se embarcarán los demás puntos.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</source>
        <translation>¿Está seguro de que desea desembarcar el layout de grupos de puntos del vehículo %1?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source> até </source>
        <translation> hasta </translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Buscar dirección</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;Ver en el mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation>Error en la consulta</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>¡Los campos Provincia y Ciudad son obligatorios!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Log de asociación de vehículos</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada AVD</source>
        <translation>Log de error al embarcar acción embarcada AVD</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Log de tiempo de expiración de comando GPRS y satelital</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log de configuración de restricción de condición y acción de alerta y acción embarcada</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Log de asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Vehículo:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada AVD:</source>
        <translation>Acción embarcada AVD:</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>Fecha final:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>¡La fecha inicial debe ser anterior a la fecha final!</translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro TMCD</source>
        <translation>Registro de Macro TMCD</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>El tamaño máximo de la macro debe ser de </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> caracteres. Esta macro tiene </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>¡La macro no puede quedar en blanco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Número máximo de líneas igual a: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>La línea </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> excede el número de columnas. Máximo de: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Campo mal formado en la línea </translation>
    </message>
    <message>
        <source>. Faltando caracter ']' </source>
        <translation>. Falta el carácter ']' </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
</context>
<context>
    <name>frmMacroTd50</name>
    <message>
        <source>Cadastro de Macro TD50</source>
        <translation>Registro de Macro TD50</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>¿Está seguro de que desea transformar esta macro en una macro de cierre de sesión?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source> campos excedido!</source>
        <translation> campos excedido!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</source>
        <translation>Número máximo de líneas: %1.
Ahora la macro tiene %2 líneas</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>login</source>
        <translation>login</translation>
    </message>
    <message>
        <source>usuario</source>
        <translation>usuario</translation>
    </message>
    <message>
        <source>Nelvi</source>
        <translation>Nelvi</translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation>Mensajes del sistema</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>Entrada al sistema</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Mostrar Columnas</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Resumen de Alertas</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Resumen de Mensajes</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Resumen de Macros</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Login</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Efetuar login no sistema</source>
        <translation>Iniciar sesión en el sistema</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Salir del sistema</translation>
    </message>
    <message>
        <source>&amp;Janela de mapa</source>
        <translation>&amp;Ventana de mapa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Janela do mapa</source>
        <translation>&amp;Ventana del mapa</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configurar sistema</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>&amp;Configurar ícone veículo</source>
        <translation>&amp;Configurar ícono del vehículo</translation>
    </message>
    <message>
        <source>Configurações do ícone do veículo</source>
        <translation>Configuración del ícono del vehículo</translation>
    </message>
    <message>
        <source>&amp;Ver veículos no Google Earth</source>
        <translation>&amp;Ver vehículos en Google Earth</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veículos no Google Earth</source>
        <translation>Ver vehículos en Google Earth</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Manual do usuário NELVI</source>
        <translation>Manual del usuario NELVI</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Sobre o NELVI</source>
        <translation>Acerca de NELVI</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>Acerca de la biblioteca Qt</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>Barra de herramientas Archivo</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>Barra de herramientas Ver</translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation>&amp;Resúmenes</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Barra de herramientas Resúmenes</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Barra de herramientas Herramientas</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Barra de herramientas Filtro</translation>
    </message>
    <message>
        <source>&amp;Filtro de Colunas</source>
        <translation>&amp;Filtro de Columnas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Barra de herramientas Filtro de Columnas</translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation>&amp;Mensajes</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Ventana de mensajes</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Ventana de columnas</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>&amp;Mapa del monitor</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Ventana del mapa del monitor</translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation>&amp;Resumen de Alertas</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Ventana de resumen de alertas</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>&amp;Resumen de Mensajes</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Ventana de resumen de mensajes</translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation>&amp;Resumen de Macros</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Ventana de resumen de macros</translation>
    </message>
    <message>
        <source>&amp;Notificações Tavrin</source>
        <translation>&amp;Notificaciones Tavrin</translation>
    </message>
    <message>
        <source>&amp;Vínculo Motoristas Grupo</source>
        <translation>&amp;Vínculo Conductores Grupo</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Ventana para asociar conductores a un grupo de conductores</translation>
    </message>
    <message>
        <source>&amp;Logins</source>
        <translation>&amp;Logins</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Janela para cadastro de logins</source>
        <translation>Ventana de registro de logins</translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation>&amp;Cambiar contraseña</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Ventana para cambiar la contraseña del usuario conectado</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat-Online</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Resúmenes</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>¿Está seguro de que desea cancelar el inicio de sesión?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>¿Está seguro de que desea cerrar la sesión?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Cierre de sesión</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Modo Configuración</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Modo configuración activado: en este modo no se actualizan las posiciones y las funciones se limitan a registros y configuraciones.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Iniciando sesión en el sistema</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Haverund.</source>
        <translation>Su versión está desactualizada. Por favor, actualice la aplicación por los canales oficiales de Haverund.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Inicio de sesión rechazado</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor verifique el servidor y el puerto.</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexión rechazada por el servidor. Verifique que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation>Ocurrió el siguiente error: </translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Falla de conexión.</translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Falla de conexión</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Falla en la segunda conexión.</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Sesión iniciada con éxito</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Inicio de sesión cancelado</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>idioma y huso horario</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>huso horario</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>Para aplicar la configuración de %0 es necesario reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Su usuario ya tiene una configuración de %0; para aplicarla es necesario reiniciar el sistema.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>¿Desea reiniciar ahora?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>¿Está seguro de que desea salir del sistema?</translation>
    </message>
    <message>
        <source>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</source>
        <translation>Para aplicar la nueva configuración de proxy es necesario iniciar sesión nuevamente.</translation>
    </message>
    <message>
        <source>Deseja fazer logoff agora?</source>
        <translation>¿Desea cerrar la sesión ahora?</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Pánico</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Macro TD40</source>
        <translation>Macro TD40</translation>
    </message>
    <message>
        <source>Macro TMCD</source>
        <translation>Macro TMCD</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Alarme:</source>
        <translation>Alarma:</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>&amp;Alertas</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Ventana para registro de alertas</translation>
    </message>
    <message>
        <source>&amp;Alertas AVD</source>
        <translation>&amp;Alertas AVD</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas AVD</source>
        <translation>Ventana para registro de alertas AVD</translation>
    </message>
    <message>
        <source>&amp;Alertas RVS/LMU-800</source>
        <translation>&amp;Alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas RVS/LMU-800</source>
        <translation>Ventana para registro de alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>&amp;Alertas Motos</source>
        <translation>&amp;Alertas Motos</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Motos</source>
        <translation>Ventana para registro de alertas Motos</translation>
    </message>
    <message>
        <source>&amp;Alertas Rondavelia</source>
        <translation>&amp;Alertas Rondavelia</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Rondavelia</source>
        <translation>Ventana para registro de alertas Rondavelia</translation>
    </message>
    <message>
        <source>&amp;Alertas Mirabeck Light</source>
        <translation>&amp;Alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Mirabeck Light</source>
        <translation>Ventana para registro de alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>&amp;Alertas Tavrin Caminhoneiro</source>
        <translation>&amp;Alertas Tavrin Camionero</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Tavrin Caminhoneiro</source>
        <translation>Ventana para registro de alertas Tavrin Camionero</translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado TD40</source>
        <translation>&amp;Layout de teclado TD40</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Ventana para registro de layout de teclado</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TMCD</source>
        <translation>&amp;Layout de macro TMCD</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros TMCD</source>
        <translation>Ventana para registro de layout de macros TMCD</translation>
    </message>
    <message>
        <source>&amp;Layout AVL</source>
        <translation>&amp;Layout AVL</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>Ventana para registro de layout AVL</translation>
    </message>
    <message>
        <source>&amp;Macros TD50</source>
        <translation>&amp;Macros TD50</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros TD50</source>
        <translation>Ventana para registro de macros TD50</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TD50</source>
        <translation>&amp;Layout de macro TD50</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro TD50</source>
        <translation>Ventana para registro de layout de macro TD50</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TMS3</source>
        <translation>&amp;Layout de macro TMS3</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado TM1</source>
        <translation>Ventana para registro de layout de teclado TM1</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro TD50/TavMDT</source>
        <translation>&amp;Secuencia de macro TD50/TavMDT</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro TD50</source>
        <translation>Ventana para subir secuencia de macro TD50</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;Acción embarcada</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Ventana para registro de acciones embarcadas</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada AVD</source>
        <translation>&amp;Acción embarcada AVD</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada TD50</source>
        <translation>Ventana para registro de acción embarcada TD50</translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada AVD</source>
        <translation>&amp;Layout de acción embarcada AVD</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada TD50</source>
        <translation>Ventana para registro de layout de acción embarcada TD50</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>&amp;Grupo de comandos</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Grupo de pontos embarcados</source>
        <translation>&amp;Grupo de puntos embarcados</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Ventana para registro de grupo de puntos embarcados</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de Pontos</source>
        <translation>&amp;Configuración de grupo de puntos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Ventana para configuración de grupos de puntos</translation>
    </message>
    <message>
        <source>&amp;Layout de Pontos</source>
        <translation>&amp;Layout de puntos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Ventana para layout de puntos</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas AVD embarcadas</source>
        <translation>&amp;Grupo de áreas AVD embarcadas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas AVD embarcadas</source>
        <translation>Ventana para registro de grupo de áreas AVD embarcadas</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de áreas AVD</source>
        <translation>&amp;Configuración de grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Ctrl+alt+0</source>
        <translation>Ctrl+alt+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas AVD</source>
        <translation>Ventana para configuración de grupos de áreas AVD</translation>
    </message>
    <message>
        <source>&amp;Layout de Áreas AVD</source>
        <translation>&amp;Layout de áreas AVD</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas AVD</source>
        <translation>Ventana para layout de áreas AVD</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>&amp;Subir puntos de referencia</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Ventana para subir puntos de referencia</translation>
    </message>
    <message>
        <source>&amp;Rota Embarcável</source>
        <translation>&amp;Ruta embarcable</translation>
    </message>
    <message>
        <source>&amp;Desenhar Área Online</source>
        <translation>&amp;Dibujar área online</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>&amp;Hoja de ruta hablada</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Frases personalizadas</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>&amp;Conductor</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Ventana para registro de conductores</translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation>&amp;Grupo de conductores</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Ventana para registro de grupo de conductores</translation>
    </message>
    <message>
        <source>&amp;Embarque de Motoristas</source>
        <translation>&amp;Embarque de conductores</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Ventana para embarque de conductores</translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation>&amp;Grupos de vehículos</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Ventana para registro de grupos de vehículos</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro</source>
        <translation>&amp;Configuración de macro</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro TD50</source>
        <translation>Ventana para configuración de tiempo de conducción - macro TD50</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Vínculo de reglas a grupos</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>&amp;Programación mensual</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Ventana para gestionar las programaciones del informe de tiempo de conducción</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation>&amp;Registro de feriados</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Informes generados</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justificaciones</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Mantenimiento de fichaje</translation>
    </message>
    <message>
        <source>De associação de Grupos de veículos</source>
        <translation>De asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veículos</source>
        <translation>Ventana para log de asociación de grupos de vehículos</translation>
    </message>
    <message>
        <source>De associação de veículos</source>
        <translation>De asociación de vehículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de veículos</source>
        <translation>Ventana para log de asociación de vehículos</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada AVD</source>
        <translation>De error al embarcar acción embarcada AVD</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada AVD</source>
        <translation>Ventana para log de error al embarcar acción embarcada AVD</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>De tiempo de expiración de comando GPRS y satelital</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Ventana para log de tiempo de expiración de comando GPRS y satelital</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>De configuración de restricción de condición y acción de alerta y acción embarcada</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Ventana para log de configuración de restricción de condición y acción de alerta y acción embarcada</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Logs</source>
        <translation>&amp;Logs</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Jornada</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Configuraciones</translation>
    </message>
    <message>
        <source>&amp;Administração</source>
        <translation>&amp;Administración</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Función no disponible para gerenciadoras</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sobre o Orlandivex</source>
        <translation>Acerca de Orlandivex</translation>
    </message>
    <message>
        <source>Orlandivex</source>
        <translation>Orlandivex</translation>
    </message>
    <message>
        <source>NELVI</source>
        <translation>NELVI</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>Manual do usuário do NELVI</source>
        <translation>Manual del usuario de NELVI</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href="https://localhost/manual/nelvi.pdf"&gt;https://localhost/manual/nelvi.pdf&lt;/a&gt;</source>
        <translation>Puede descargar el manual del usuario en la siguiente dirección:&lt;br&gt;&lt;a href="https://localhost/manual/nelvi.pdf"&gt;https://localhost/manual/nelvi.pdf&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Orlandivex em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Estimado(a) cliente, puede cambiar la apariencia de su sistema al estándar Orlandivex en: &lt;b&gt;Herramientas &gt; Configurar sistema &gt; Pestaña General &gt; Opción apariencia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>No mostrar nuevamente</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Comando rechazado por el servidor:</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Falla en el comando:</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Comando aceptado por el servidor:</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation>Alerta de actualización de registro de clientes:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Alerta de eliminación de registro de clientes</translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation>Nueva ocurrencia</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation>Actualización de ocurrencia</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Visualizado</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Alerta desconocida</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>Nueva alerta:</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Error al abrir la conexión temporal. ¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video no disponible.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Conductores x reglas</translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation>Justificaciones de Ausencia</translation>
    </message>
    <message>
        <source>Layout TD50</source>
        <translation>Layout TD50</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>Layout TMCD</source>
        <translation>Layout TMCD</translation>
    </message>
    <message>
        <source>Nenhum layout TMCD embarcado no veículo %1.</source>
        <translation>Ningún layout TMCD embarcado en el vehículo %1.</translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation>Layout embarcado</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Abrir formulario</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>Layout AVL</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veículo %1.</source>
        <translation>Ningún layout AVL embarcado en el vehículo %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veículo</source>
        <translation>&amp;Enviar al vehículo</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo: %1</source>
        <translation>No fue posible abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <source>Não foi possível salvar as configurações em %1.</source>
        <translation>No se pudieron guardar las configuraciones en %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o log de desconexão:</source>
        <translation>No se pudo escribir el registro de desconexión:</translation>
    </message>
    <message>
        <source>Nenhum layout TD50 embarcado no veículo </source>
        <translation>Ningún layout TD50 embarcado en el vehículo </translation>
    </message>
    <message>
        <source>Nenhum programa deste computador abre arquivos .kml. Instale o Google Earth para ver nele os veículos: o arquivo %1 já está pronto.</source>
        <translation>Ningún programa de esta computadora abre archivos .kml. Instale Google Earth para ver en él los vehículos: el archivo %1 ya está listo.</translation>
    </message>
    <message>
        <source>Login interrompido</source>
        <translation>Inicio de sesión interrumpido</translation>
    </message>
    <message>
        <source>O login parou em "%1": %2</source>
        <translation>El inicio de sesión se detuvo en "%1": %2</translation>
    </message>
    <message>
        <source>a conexão com o servidor caiu antes da resposta.</source>
        <translation>la conexión con el servidor se cayó antes de la respuesta.</translation>
    </message>
    <message>
        <source>Abrindo os veículos no Google Earth...</source>
        <translation>Abriendo los vehículos en Google Earth...</translation>
    </message>
    <message>
        <source>Veículos abertos no Google Earth.</source>
        <translation>Vehículos abiertos en Google Earth.</translation>
    </message>
    <message>
        <source>Resposta do servidor que não pôde ser lida:</source>
        <translation>Respuesta del servidor que no pudo leerse:</translation>
    </message>
    <message>
        <source>Comando não confirmado pelo servidor:</source>
        <translation>Comando no confirmado por el servidor:</translation>
    </message>
    <message>
        <source>Comando sem resposta do servidor:</source>
        <translation>Comando sin respuesta del servidor:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veí­culos</source>
        <translation>Alerta de eliminación de registro de vehículos</translation>
    </message>
    <message>
        <source>Concluí­do</source>
        <translation>Concluido</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Fecha y Hora</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Tipo de Evento</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source> até </source>
        <translation> hasta </translation>
    </message>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Inicio de Viaje</translation>
    </message>
    <message>
        <source>O motorista "%1" não possui macros no período informado</source>
        <translation>El conductor "%1" no posee macros en el período informado</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Agregar Fichaje</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Por favor seleccione una justificación</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Editar Fichaje</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Eliminar Fichaje</translation>
    </message>
    <message>
        <source>Perí­odo: </source>
        <translation>Período: </translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>Ya existe un conductor genérico registrado - %1</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Registro de Conductor</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>¿Realmente desea inactivar este conductor?</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Abrir archivo de foto</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Imágenes (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Error al cargar la foto</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Formato no identificado</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Tamaño de la foto</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>El tamaño máximo de la foto es 320 X 200</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Valor máximo de contraseña: 65.535</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo debe informarse</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>¡Debe informarse el nombre del conductor!</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>¡Debe informarse la sucursal!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Debe informarse el login</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>¡El campo no puede estar vacío ni ser 0!</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>¡Debe informarse la contraseña!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Contraseña inválida</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>¡La contraseña de confirmación difiere de la contraseña informada!</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>¡Debe informarse el tipo de empleado!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>¡Debe informarse el país!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>¡Debe informarse el tipo de documento!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>¡Debe informarse el número del documento!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Documento inválido</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>¡Debe informarse correctamente el número del documento!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>El campo debe seleccionarse</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>¡Debe informarse la categoría de la CNH!</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>¡Debe informarse el vencimiento de la CNH!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>¡Debe informarse la categoría de la Licencia de Conducir!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>¡Debe informarse el vencimiento de la Licencia de Conducir!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>¡El número de teléfono debe tener al menos 8 dígitos!</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>¡El número de celular debe tener al menos 8 dígitos!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Falla al validar el conductor</translation>
    </message>
    <message>
        <source>CPF Inválido</source>
        <translation>CPF Inválido</translation>
    </message>
    <message>
        <source>O %1 e o %2 já estão em uso pelo motorista %3</source>
        <translation>El %1 y el %2 ya están en uso por el conductor %3</translation>
    </message>
    <message>
        <source>O %1 já está em uso pelo motorista %2</source>
        <translation>El %1 ya está en uso por el conductor %2</translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Grupo(s) no embarcados :</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Vehículo(s) sin equipo compatible :</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>El grupo no fue embarcado en los vehículos listados porque su configuración no es compatible con los equipos instalados.</translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation>El layout tiene en total</translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>grupos, pero los grupos de abajo no fueron embarcados en los vehículos listados porque su configuración no es compatible con los equipos instalados.</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Comando Enviado</translation>
    </message>
</context>
<context>
    <name>frmNotificacaoTavrin</name>
    <message>
        <source>Notificações</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>Salvar ponto de referência</source>
        <translation>Guardar punto de referencia</translation>
    </message>
    <message>
        <source>&amp;Embarcável</source>
        <translation>&amp;Embarcable</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Lat Central (-90/90):</source>
        <translation>Lat Central (-90/90):</translation>
    </message>
    <message>
        <source>Long Central (-180/180):</source>
        <translation>Long Central (-180/180):</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Altura (m):</translation>
    </message>
    <message>
        <source>Largura (m): </source>
        <translation>Ancho (m): </translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitud sup. izq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitud sup. izq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitud inf. der.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitud inf. der.:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Acciones:</translation>
    </message>
    <message>
        <source>* Funcionalidade específica para equipamentos da classe Carga/Mirabecksat</source>
        <translation>* Funcionalidad específica para equipos de la clase Carga/Mirabecksat</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>¡No hay ninguna acción!</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>¡Latitud inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>¡Longitud inválida!</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
</context>
<context>
    <name>frmPublicGoogleMaps</name>
    <message>
        <source>Google Maps</source>
        <translation>Google Maps</translation>
    </message>
</context>
<context>
    <name>frmRegrasXMotGrupo</name>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Vínculo de Reglas a Grupos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Conductores</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regla</translation>
    </message>
</context>
<context>
    <name>frmRelAlteracoes</name>
    <message>
        <source>Registro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Criação de layout</source>
        <translation>Creación de layout</translation>
    </message>
    <message>
        <source>Edição do nome de layout</source>
        <translation>Edición del nombre de layout</translation>
    </message>
    <message>
        <source>Exclusão de layout</source>
        <translation>Eliminación de layout</translation>
    </message>
    <message>
        <source>Criação de grupo</source>
        <translation>Creación de grupo</translation>
    </message>
    <message>
        <source>Edição do nome do grupo</source>
        <translation>Edición del nombre del grupo</translation>
    </message>
    <message>
        <source>Exclusão de grupo</source>
        <translation>Eliminación de grupo</translation>
    </message>
    <message>
        <source>Vincular área</source>
        <translation>Vincular área</translation>
    </message>
    <message>
        <source>Desvincular área</source>
        <translation>Desvincular área</translation>
    </message>
    <message>
        <source>Vincular ponto</source>
        <translation>Vincular punto</translation>
    </message>
    <message>
        <source>Desvincular ponto</source>
        <translation>Desvincular punto</translation>
    </message>
    <message>
        <source>Edição de ações embarcadas</source>
        <translation>Edición de acciones embarcadas</translation>
    </message>
    <message>
        <source>Criação de área</source>
        <translation>Creación de área</translation>
    </message>
    <message>
        <source>Edição de área</source>
        <translation>Edición de área</translation>
    </message>
    <message>
        <source>Exclusão de área</source>
        <translation>Eliminación de área</translation>
    </message>
    <message>
        <source>Criação de setas</source>
        <translation>Creación de flechas</translation>
    </message>
    <message>
        <source>Edição de setas</source>
        <translation>Edición de flechas</translation>
    </message>
    <message>
        <source>Exclusão de setas</source>
        <translation>Eliminación de flechas</translation>
    </message>
</context>
<context>
    <name>frmRelEmbarqueRotograma</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Placas</source>
        <translation>Patentes</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Salvar PDF</source>
        <translation>&amp;Guardar PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Más zoom</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Menos zoom</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar </source>
        <translation>Error de asignación de memoria. Intentando cargar </translation>
    </message>
    <message>
        <source>bytes.</source>
        <translation>bytes.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Relatório sem conteúdo para impressão.</source>
        <translation>Informe sin contenido para imprimir.</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Guardar informe en PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Archivo guardado en </translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF no local selecionado.</source>
        <translation>No se pudo generar el PDF en la ubicación seleccionada.</translation>
    </message>
    <message>
        <source>O relatório não foi carregado.</source>
        <translation>El informe no fue cargado.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Pídalo de nuevo para intentar otra vez.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaAvd</name>
    <message>
        <source>Relatório de Ações Embarcadas - AVD</source>
        <translation>Informe de Acciones Embarcadas - AVD</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el embarque/desembarque. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último embarque</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada AVD</source>
        <translation>Informe de acción embarcada AVD</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>es necesario seleccionar una acción embarcada.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>frmRelatorioGrupoPontosAtual</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nombre del Punto</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Nombre del Grupo</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Sensores activados</translation>
    </message>
    <message>
        <source>Relatório de imagens - </source>
        <translation>Informe de imágenes - </translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>La fecha final no puede ser menor o igual a la inicial.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation>¿Está seguro de que desea realizar esta búsqueda?
Fecha de Inicio: </translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation>
Fecha Final: </translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation>
Cantidad: </translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Búsqueda de Imágenes</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Solicitar Imagen</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>¿Está seguro de que desea solicitar esta imagen?</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar Imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>No se puede guardar en </translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponível no servidor.</source>
        <translation>La imagen fue solicitada, pero todavía no está disponible en el servidor.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>¡Imagen solicitada!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Respuesta desconocida. ¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Respuesta de la solicitud</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Respuesta de la búsqueda</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>No hay registros en el período buscado.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satelital</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>ACESSÓRIOS:</source>
        <translation>ACCESORIOS:</translation>
    </message>
    <message>
        <source>SENSORES:</source>
        <translation>SENSORES:</translation>
    </message>
    <message>
        <source>ATUADORES</source>
        <translation>ACTUADORES</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Fecha de posición</translation>
    </message>
    <message>
        <source>Sensores Ativados</source>
        <translation>Sensores activados</translation>
    </message>
    <message>
        <source>Atuadores Ativados</source>
        <translation>Actuadores activados</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Ponto de Referencia</source>
        <translation>Punto de referencia</translation>
    </message>
    <message>
        <source>	Imagem não disponível no servidor!
	Para ter acesso à imagem, clique no botão "Requisitar Imagem"!</source>
        <translation>	¡Imagen no disponible en el servidor!
	Para acceder a la imagen, haga clic en el botón "Solicitar Imagen"!</translation>
    </message>
</context>
<context>
    <name>frmRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Embarcado por</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falla en el embarque/desembarque. Por favor, realice la operación nuevamente.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Ejecutado el %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendiente desde %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No hay datos disponibles sobre el estado del último embarque</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Gerenciadora</source>
        <translation>Gerenciadora</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Conductores embarcados</translation>
    </message>
    <message>
        <source>Motoristas embarcados no veí­culo</source>
        <translation>Conductores embarcados en el vehículo</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Mapa</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Informe de Posiciones</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Patente:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>O relatório não foi carregado.</source>
        <translation>El informe no fue cargado.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Pídalo de nuevo para intentar otra vez.</translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Agendado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generado</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>Sin datos en el período</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>até</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Endereço de download inválido.</source>
        <translation>Dirección de descarga inválida.</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de conductores</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nombre de la programación</translation>
    </message>
    <message>
        <source>De %1 até %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos los conductores</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation>¿Desea eliminar la programación: </translation>
    </message>
    <message>
        <source>Adicionado</source>
        <translation>Agregada</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Actualizada</translation>
    </message>
    <message>
        <source>Agendamento %1 com Sucesso!</source>
        <translation>¡Programación %1 con éxito!</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Excluí­do</source>
        <translation>Eliminada</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Rotograma Falado</source>
        <translation>Hoja de Ruta Hablada</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Layouts:</source>
        <translation>Layouts:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Embarcar layout de rotograma.</source>
        <translation>Embarcar layout de hoja de ruta.</translation>
    </message>
    <message>
        <source>mensagem de erro</source>
        <translation>mensaje de error</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Grupos:</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Agregar Grupo</translation>
    </message>
    <message>
        <source>Editar Pontos/Áreas</source>
        <translation>Editar Puntos/Áreas</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Renombrar Grupo</translation>
    </message>
    <message>
        <source>Excluir Grupo</source>
        <translation>Eliminar Grupo</translation>
    </message>
    <message>
        <source>Velocidade em área</source>
        <translation>Velocidad en área</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Botão para visualizar um &lt;span style=" font-style:italic;"&gt;preview&lt;/span&gt; da tela de desenho de áreas. Neste preview só é permitida a consulta ao desenho da área, caso deseje alterar ou excluir a área, selecione no menu de cadastro a tela Editar Area Online.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Botón para ver una &lt;span style=" font-style:italic;"&gt;vista previa&lt;/span&gt; de la pantalla de dibujo de áreas. En esta vista previa solo se permite consultar el dibujo del área; para modificar o eliminar el área, seleccione en el menú de registro la pantalla Editar Área Online.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ações Embarcadas:</source>
        <translation>Acciones Embarcadas:</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Al Entrar</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Límite de Velocidad</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Tramo seco</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Tramo con lluvia</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Cambiar límite después de</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicación con el conductor</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Audio de tramo</translation>
    </message>
    <message>
        <source>Áudio limite velocidade</source>
        <translation>Audio límite de velocidad</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Al Salir</translation>
    </message>
    <message>
        <source>Trecho com Chuva</source>
        <translation>Tramo con Lluvia</translation>
    </message>
    <message>
        <source>Restaurar configuração</source>
        <translation>Restaurar configuración</translation>
    </message>
    <message>
        <source>Editar Ações</source>
        <translation>Editar Acciones</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( SENTIDO DE LA VÍA )</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Não foi possível carregar o Rotograma Falado: o servidor não respondeu.</source>
        <translation>No fue posible cargar la Hoja de Ruta Hablada: el servidor no respondió.</translation>
    </message>
    <message>
        <source>Limite de vértices atingido. Favor reduzir %1 vértices do Layout</source>
        <translation>Límite de vértices alcanzado. Por favor reduzca %1 vértices del Layout</translation>
    </message>
    <message>
        <source>Nome já cadastrado</source>
        <translation>Nombre ya registrado</translation>
    </message>
    <message>
        <source>Nome de Layout de Rotograma Falado já cadastrado.</source>
        <translation>Nombre de Layout de Hoja de Ruta Hablada ya registrado.</translation>
    </message>
    <message>
        <source>Cadastrar Layout Rotograma Falado</source>
        <translation>Registrar Layout Hoja de Ruta Hablada</translation>
    </message>
    <message>
        <source>Digite o nome do novo Layout:</source>
        <translation>Escriba el nombre del nuevo Layout:</translation>
    </message>
    <message>
        <source>Renomear Layout Rotograma Falado</source>
        <translation>Renombrar Layout Hoja de Ruta Hablada</translation>
    </message>
    <message>
        <source>Digite o novo nome do Layout:</source>
        <translation>Escriba el nuevo nombre del Layout:</translation>
    </message>
    <message>
        <source>Excluir Layout Rotograma Falado</source>
        <translation>Eliminar Layout Hoja de Ruta Hablada</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o Layout %1?</source>
        <translation>¿Realmente desea eliminar el Layout %1?</translation>
    </message>
    <message>
        <source>%1 (%2 %3) %4</source>
        <translation>%1 (%2 %3) %4</translation>
    </message>
    <message>
        <source>vértices</source>
        <translation>vértices</translation>
    </message>
    <message>
        <source>( SENTIDO DA VIA )</source>
        <translation>( SENTIDO DE LA VÍA )</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>Nome de Grupo já cadastrado para o Layout</source>
        <translation>Nombre de Grupo ya registrado para el Layout</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Número maximo de grupos permitidos atingido. <byte value="xd" />
Não é possivel cadastrar novos Grupos.</source>
        <translation>Número máximo de grupos permitidos alcanzado. 
No es posible registrar nuevos Grupos.</translation>
    </message>
    <message>
        <source>Digite o nome do novo Grupo:</source>
        <translation>Escriba el nombre del nuevo Grupo:</translation>
    </message>
    <message>
        <source>Digite o novo nome do Grupo:</source>
        <translation>Escriba el nuevo nombre del Grupo:</translation>
    </message>
    <message>
        <source>Excluir Grupo Rotograma Falado</source>
        <translation>Eliminar Grupo Hoja de Ruta Hablada</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo %1?</source>
        <translation>¿Está seguro de que desea eliminar el Grupo %1?</translation>
    </message>
    <message>
        <source>NÃO SERÁ ALTERADO</source>
        <translation>NO SE MODIFICARÁ</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>PADRÃO</source>
        <translation>PREDETERMINADO</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>%1km/h</source>
        <translation>%1km/h</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DESLIGADO</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>LIGADO</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>Layout de Rotograma Falado</source>
        <translation>Layout de Hoja de Ruta Hablada</translation>
    </message>
    <message>
        <source>Layout de rotograma não pode ter grupo vazio!
Verificar e realizar um novo embarque!</source>
        <translation>¡El layout de hoja de ruta no puede tener un grupo vacío!
Verifique y realice un nuevo embarque!</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Comando Enviado</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>¡Comando para Desembarque de Layout de Hoja de Ruta Hablada enviado!</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>¡Comando para Embarque de Layout de Hoja de Ruta Hablada enviado!</translation>
    </message>
    <message>
        <source>Favor selecionar uma área com setas</source>
        <translation>Por favor, seleccione un área con flechas</translation>
    </message>
    <message>
        <source>O item selecionado é um ponto e não uma área!</source>
        <translation>¡El elemento seleccionado es un punto y no un área!</translation>
    </message>
    <message>
        <source>Erro zero setas</source>
        <translation>Error: ninguna flecha</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Limpiar búsqueda</translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>Embarque de </source>
        <translation>Embarque de </translation>
    </message>
    <message>
        <source>O comando para embarque expira após o prazo configurado no sistema (caminho: </source>
        <translation>El comando de embarque vence tras el plazo configurado en el sistema (ruta: </translation>
    </message>
    <message>
        <source> Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation> Configurar sistema &gt; Comandos). &lt;br&gt;Si el vehículo no lo ejecuta dentro de este plazo, es necesario reenviarlo.&lt;br&gt;&lt;br&gt;¿Está seguro de que desea embarcar %1 en los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation>¡Debe seleccionarse al menos un vehículo para el embarque!</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation>¡Debe seleccionarse al menos un vehículo para el desembarque!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation>¿Está seguro de que desea desembarcar %1 de los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>Contraseña ac&amp;tual:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repita la nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>De </source>
        <translation>De </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source> caracteres</source>
        <translation> caracteres</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>¡La contraseña actual no coincide!</translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation>La nueva contraseña tiene menos de </translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation> caracteres!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>¡La nueva contraseña no coincide con la nueva contraseña repetida!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Error al cambiar la contraseña</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>¡Debe informar una contraseña de coacción!</translation>
    </message>
    <message>
        <source>Senha de coação não pode ser zero!</source>
        <translation>¡La contraseña de coacción no puede ser cero!</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa </source>
        <translation>¿Desea realmente configurar la contraseña de coacción del vehículo patente </translation>
    </message>
</context>
<context>
    <name>frmTextoLivreTD50</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo 23 líneas.
Actualmente tiene %1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>¡Límite de %1 caracteres excedido!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo %1 caracteres.
Actualmente tiene %2.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>¡Debe informar la patente!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>¡Debe informar el tipo de evento!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>¡Debe informar la justificación!</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo debe ser informado</translation>
    </message>
    <message>
        <source>Existe um evento nesta data e hora</source>
        <translation>Existe un evento en esta fecha y hora</translation>
    </message>
    <message>
        <source>Já existe um evento nesta data e hora: </source>
        <translation>Ya existe un evento en esta fecha y hora: </translation>
    </message>
    <message>
        <source>. Por favor, escolha outro horário.</source>
        <translation>. Por favor, elija otro horario.</translation>
    </message>
    <message>
        <source>Evento duplicado</source>
        <translation>Evento duplicado</translation>
    </message>
    <message>
        <source>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</source>
        <translation>No es posible registrar la misma marcación de fichaje repetida. Por favor, verifique e intente nuevamente.</translation>
    </message>
    <message>
        <source>Data anterior a instalação do veículo</source>
        <translation>Fecha anterior a la instalación del vehículo</translation>
    </message>
    <message>
        <source>A data deve ser posterior a instalação do veículo! Veículo cadastrado em </source>
        <translation>¡La fecha debe ser posterior a la instalación del vehículo! Vehículo registrado el </translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>¡Fecha fuera del intervalo de búsqueda!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>¿Realmente desea incluir un ajuste de fichaje con fecha fuera del intervalo seleccionado?</translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroTd50</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Elija el archivo</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.mcx)</source>
        <translation>Archivos de sec. de macros (*.mcx)</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation>Error al leer el archivo</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>El archivo seleccionado excede el tamaño máximo de "</translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation>El archivo contiene errores</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Versión inválida del archivo MCX, utilice el archivo .bin</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>¡El archivo seleccionado está vacío!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro TD50!</source>
        <translation>¡Debe seleccionar un archivo para enviar la secuencia de macro TD50!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>¿Está seguro de que desea enviar el archivo?</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Texto livre:</source>
        <translation>Texto libre:</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Caracteres : 0</source>
        <translation>Caracteres : 0</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>MIRABECK LIGHT</source>
        <translation>MIRABECK LIGHT</translation>
    </message>
    <message>
        <source>MIRABECK LIGHT SAT</source>
        <translation>MIRABECK LIGHT SAT</translation>
    </message>
    <message>
        <source>TAVRIN CAMINHONEIRO</source>
        <translation>TAVRIN CAMIONERO</translation>
    </message>
    <message>
        <source>TAVRIN CAMINHONEIRO VENDAS</source>
        <translation>TAVRIN CAMIONERO VENTAS</translation>
    </message>
    <message>
        <source>AVD</source>
        <translation>AVD</translation>
    </message>
    <message>
        <source>X1364</source>
        <translation>X1364</translation>
    </message>
    <message>
        <source>RVS</source>
        <translation>RVS</translation>
    </message>
    <message>
        <source>MXT-150</source>
        <translation>MXT-150</translation>
    </message>
    <message>
        <source>MXT-100</source>
        <translation>MXT-100</translation>
    </message>
    <message>
        <source>RVS QB</source>
        <translation>RVS QB</translation>
    </message>
    <message>
        <source>MXT 140</source>
        <translation>MXT 140</translation>
    </message>
    <message>
        <source>N2L</source>
        <translation>N2L</translation>
    </message>
    <message>
        <source>MXT 140A</source>
        <translation>MXT 140A</translation>
    </message>
    <message>
        <source>RVS Evolution</source>
        <translation>RVS Evolution</translation>
    </message>
    <message>
        <source>LMU800</source>
        <translation>LMU800</translation>
    </message>
    <message>
        <source>TavMDT</source>
        <translation>TavMDT</translation>
    </message>
    <message>
        <source>MXT-100N</source>
        <translation>MXT-100N</translation>
    </message>
    <message>
        <source>ST 940</source>
        <translation>ST 940</translation>
    </message>
    <message>
        <source>TTU2830</source>
        <translation>TTU2830</translation>
    </message>
    <message>
        <source>MSC830</source>
        <translation>MSC830</translation>
    </message>
    <message>
        <source>MSC530</source>
        <translation>MSC530</translation>
    </message>
    <message>
        <source>CARRETA</source>
        <translation>ACOPLADO</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source> Inteligente</source>
        <translation> Inteligente</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satelital</translation>
    </message>
    <message>
        <source>Vídeo Vigilância</source>
        <translation>Video Vigilancia</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inhibido)</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Bloqueo progresivo</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>¡La contraseña para este teclado debe ser mayor que 0 y menor que 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato "AAAAA-AAAAA-AAAAA"</source>
        <translation>La contraseña para este teclado debe ingresarse en el siguiente formato "AAAAA-AAAAA-AAAAA"</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>no hay registros</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>El mensaje puede tener como máximo 23 líneas.
Actualmente tiene %1.
¡Intente nuevamente!</translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Límite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>¡Debe escribirse un texto para enviar!</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Guardar Imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>No se puede guardar en </translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Datos del vehículo - inf. reducida / Mensaje vía satélite</translation>
    </message>
    <message>
        <source>Os dados do veículo não foram carregados.
Abra a janela de novo para tentar outra vez.</source>
        <translation>Los datos del vehículo no fueron cargados.
Abra la ventana de nuevo para intentar otra vez.</translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Día: %1 Hora: %2  (hora de la tablet)</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2</source>
        <translation>Día: %1, Hora: %2</translation>
    </message>
    <message>
        <source>Não é possí­vel calcular contra-senha para este teclado!</source>
        <translation>¡No es posible calcular la contraseña de respuesta para este teclado!</translation>
    </message>
    <message>
        <source>Última imagem do veículo não carregada</source>
        <translation>Última imagen del vehículo no cargada</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferencia de Conductores a Grupo de Conductores</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>Sin Grupo</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Sin nombre</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Distância Total = </source>
        <translation>Distancia total = </translation>
    </message>
    <message>
        <source>Distância = </source>
        <translation>Distancia = </translation>
    </message>
    <message>
        <source>Menu do mapa</source>
        <translation>Menú del mapa</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Menú del punto de referencia</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Menú del área</translation>
    </message>
    <message>
        <source>Menu da área AVD</source>
        <translation>Menú del área AVD</translation>
    </message>
    <message>
        <source>

Veí­culos Próximos:
</source>
        <translation>

Vehículos cercanos:
</translation>
    </message>
</context>
<context>
    <name>importacaoAreas</name>
    <message>
        <source>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</source>
        <translation>El nombre del área supera el límite de 255 caracteres. Favor corregir.</translation>
    </message>
    <message>
        <source>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</source>
        <translation>Nombre fuera del patrón [a-z][A-Z][0-9][!?*.()-_ ].</translation>
    </message>
    <message>
        <source>Área AVD deve conter duas latitude/longitude. Favor corrigir.</source>
        <translation>El área AVD debe contener dos latitud/longitud. Favor corregir.</translation>
    </message>
    <message>
        <source>Área com o raio fora do range [1m a 65km]. Favor corrigir.</source>
        <translation>Área con el radio fuera del rango [1m a 65km]. Favor corregir.</translation>
    </message>
    <message>
        <source>Área Poligonal ultrapassa o limite de 2800 pontos. Favor corrigir.</source>
        <translation>El área poligonal supera el límite de 2800 puntos. Favor corregir.</translation>
    </message>
    <message>
        <source>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</source>
        <translation>El área poligonal debe contener al menos 3 referencias de latitud/longitud. Favor corregir.</translation>
    </message>
    <message>
        <source>Erro na descrição ou nome da área. Favor corrigir.</source>
        <translation>Error en la descripción o nombre del área. Favor corregir.</translation>
    </message>
    <message>
        <source>Área fora do padrão. Favor corrigir.</source>
        <translation>Área fuera del patrón. Favor corregir.</translation>
    </message>
    <message>
        <source>Texto(s) sem aspas. Favor corrigir.</source>
        <translation>Texto(s) sin comillas. Favor corregir.</translation>
    </message>
    <message>
        <source>Texto(s) com aspas no conteúdo. Favor corrigir.</source>
        <translation>Texto(s) con comillas en el contenido. Favor corregir.</translation>
    </message>
    <message>
        <source>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</source>
        <translation>Decimales de las coordenadas de las áreas sin separación de punto. Favor corregir.</translation>
    </message>
    <message>
        <source>Latitude/Longitude idênticas. Favor corrigir.</source>
        <translation>Latitud/Longitud idénticas. Favor corregir.</translation>
    </message>
    <message>
        <source>Latitude de área fora do range de -85 a +85. Favor corrigir.</source>
        <translation>Latitud del área fuera del rango de -85 a +85. Favor corregir.</translation>
    </message>
    <message>
        <source>Longitude da área fora do range de -180  a +180. Favor corrigir.</source>
        <translation>Longitud del área fuera del rango de -180 a +180. Favor corregir.</translation>
    </message>
</context>
<context>
    <name>janelaLayoutTerminal</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>¿Está seguro de que desea eliminar este layout?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>¡Debe seleccionar un layout y un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>¿Está seguro de que desea embarcar el layout</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>en el vehículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation>¿Está seguro de que desea desembarcar el layout del vehículo</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
</context>
<context>
    <name>janelaResposta</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Nada veio do servidor.</source>
        <translation>No llegó nada del servidor.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Pídalo de nuevo para intentar otra vez.</translation>
    </message>
</context>
<context>
    <name>layoutGrupos</name>
    <message>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Grupos 1 a 5</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Grupos 6 a 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Grupos 11 a 15</translation>
    </message>
    <message>
        <source>Grupo %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Seleccione...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*nuevo</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? </source>
        <translation>¿Está seguro de que desea eliminar el siguiente layout? </translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para embarcar!</source>
        <translation>¡Debe seleccionar un vehículo para embarcar!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>¡Debe seleccionar un vehículo para desembarcar!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
</context>
<context>
    <name>limiteSemJanela</name>
    <message>
        <source>a resposta do servidor não pôde ser lida, e a operação pode ter sido feita. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>no se pudo leer la respuesta del servidor, y la operación puede haberse realizado. Verifique si se realizó antes de repetirla.</translation>
    </message>
    <message>
        <source>Este comando já foi enviado e ainda aguarda a resposta do servidor. Ele não foi enviado de novo.</source>
        <translation>Este comando ya fue enviado y todavía espera la respuesta del servidor. No se envió de nuevo.</translation>
    </message>
    <message>
        <source>Motoristas embarcados não carregados</source>
        <translation>Conductores embarcados no cargados</translation>
    </message>
    <message>
        <source>Grupos de pontos de referência não carregados</source>
        <translation>Grupos de puntos de referencia no cargados</translation>
    </message>
    <message>
        <source>Rotas não carregadas</source>
        <translation>Rutas no cargadas</translation>
    </message>
    <message>
        <source>Sequências de macro TD50 não carregadas</source>
        <translation>Secuencias de macro TD50 no cargadas</translation>
    </message>
    <message>
        <source>o servidor recusou o pedido.</source>
        <translation>el servidor rechazó el pedido.</translation>
    </message>
</context>
<context>
    <name>listasCompletas</name>
    <message>
        <source>A lista não veio inteira do servidor: escolha de novo ou reabra a janela.</source>
        <translation>La lista no llegó entera del servidor: elija de nuevo o vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <source>Aguardando a lista inteira do servidor.</source>
        <translation>Esperando la lista entera del servidor.</translation>
    </message>
</context>
<context>
    <name>miniServidor</name>
    <message>
        <source>MINI SERVER</source>
        <translation>MINI SERVER</translation>
    </message>
    <message>
        <source>Servidor Interno não pode ser inicializado. Informe outra porta.</source>
        <translation>No se pudo iniciar el servidor interno. Indique otro puerto.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Cliente no conectado</translation>
    </message>
    <message>
        <source>Não foi possí­vel escrever resposta exata para o Google Earth</source>
        <translation>No se pudo escribir la respuesta exacta para Google Earth</translation>
    </message>
</context>
<context>
    <name>motorWeb</name>
    <message>
        <source>não respondeu em %1 s</source>
        <translation>no respondió en %1 s</translation>
    </message>
    <message>
        <source>terminou com o código %1</source>
        <translation>terminó con el código %1</translation>
    </message>
    <message>
        <source>terminou pelo sinal %1</source>
        <translation>terminó por la señal %1</translation>
    </message>
</context>
<context>
    <name>paginaWeb</name>
    <message>
        <source>Iniciando o navegador embutido...</source>
        <translation>Iniciando el navegador integrado...</translation>
    </message>
    <message>
        <source>O navegador embutido não pôde ser iniciado, e a página não pode ser mostrada.</source>
        <translation>No se pudo iniciar el navegador integrado, y la página no se puede mostrar.</translation>
    </message>
    <message>
        <source>Detalhes: %1</source>
        <translation>Detalles: %1</translation>
    </message>
</context>
<context>
    <name>previaAudio</name>
    <message>
        <source>Frase</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet.</source>
        <translation>La vocalización de frases personalizadas no está disponible para la vista previa, pero la frase se vocalizará normalmente en la tableta.</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Vista Previa de la Reproducción</translation>
    </message>
    <message>
        <source>A prévia de áudio não está disponível neste computador.</source>
        <translation>La vista previa de audio no está disponible en esta computadora.</translation>
    </message>
</context>
<context>
    <name>recusaNomeada</name>
    <message>
        <source>Alertas não carregados</source>
        <translation>Alertas no cargadas</translation>
    </message>
    <message>
        <source>Rotas não carregadas</source>
        <translation>Rutas no cargadas</translation>
    </message>
    <message>
        <source>Pontos de referência não carregados</source>
        <translation>Puntos de referencia no cargados</translation>
    </message>
    <message>
        <source>Mensagens de teclado TD40 não carregadas</source>
        <translation>Mensajes de teclado TD40 no cargados</translation>
    </message>
    <message>
        <source>Ações embarcadas não carregadas</source>
        <translation>Acciones embarcadas no cargadas</translation>
    </message>
    <message>
        <source>Mensagens de teclado TMCD não carregadas</source>
        <translation>Mensajes de teclado TMCD no cargados</translation>
    </message>
    <message>
        <source>Relatórios não carregados</source>
        <translation>Informes no cargados</translation>
    </message>
    <message>
        <source>Grupos de comandos não carregados</source>
        <translation>Grupos de comandos no cargados</translation>
    </message>
    <message>
        <source>Alertas AVD não carregados</source>
        <translation>Alertas AVD no cargadas</translation>
    </message>
    <message>
        <source>Grupos de motoristas não carregados</source>
        <translation>Grupos de conductores no cargados</translation>
    </message>
    <message>
        <source>Mensagens de áudio AVD não carregadas</source>
        <translation>Mensajes de audio AVD no cargados</translation>
    </message>
    <message>
        <source>Alertas RVS/LMU-800 não carregados</source>
        <translation>Alertas RVS/LMU-800 no cargadas</translation>
    </message>
    <message>
        <source>Motoristas não carregados</source>
        <translation>Conductores no cargados</translation>
    </message>
    <message>
        <source>Tipo do login não carregado</source>
        <translation>Tipo de login no cargado</translation>
    </message>
    <message>
        <source>Autorização do chat não carregada</source>
        <translation>Autorización del chat no cargada</translation>
    </message>
    <message>
        <source>Tabelas de feriados não carregadas</source>
        <translation>Tablas de feriados no cargadas</translation>
    </message>
    <message>
        <source>Feriados não carregados</source>
        <translation>Feriados no cargados</translation>
    </message>
    <message>
        <source>Macros TD50 não carregadas</source>
        <translation>Macros TD50 no cargadas</translation>
    </message>
    <message>
        <source>Notificações não carregadas</source>
        <translation>Notificaciones no cargadas</translation>
    </message>
    <message>
        <source>Imagem do mapa não carregada</source>
        <translation>Imagen del mapa no cargada</translation>
    </message>
    <message>
        <source>Áreas não carregadas</source>
        <translation>Áreas no cargadas</translation>
    </message>
    <message>
        <source>Idiomas não carregados</source>
        <translation>Idiomas no cargados</translation>
    </message>
    <message>
        <source>Configurações do usuário não carregadas</source>
        <translation>Configuraciones del usuario no cargadas</translation>
    </message>
    <message>
        <source>Aparência do sistema não carregada</source>
        <translation>Apariencia del sistema no cargada</translation>
    </message>
    <message>
        <source>Área mínima AVD não carregada</source>
        <translation>Área mínima AVD no cargada</translation>
    </message>
    <message>
        <source>"%1": o servidor recusou o pedido.</source>
        <translation>"%1": el servidor rechazó el pedido.</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Comando rechazado</translation>
    </message>
    <message>
        <source>%1: o servidor recusou o pedido.</source>
        <translation>%1: el servidor rechazó el pedido.</translation>
    </message>
</context>
<context>
    <name>referenciaGuardada</name>
    <message>
        <source>Pontos de referência não carregados</source>
        <translation>Puntos de referencia no cargados</translation>
    </message>
    <message>
        <source>Mensagens de teclado não carregadas</source>
        <translation>Mensajes de teclado no cargados</translation>
    </message>
    <message>
        <source>Ações embarcadas não carregadas</source>
        <translation>Acciones embarcadas no cargadas</translation>
    </message>
    <message>
        <source>Grupos de comandos não carregados</source>
        <translation>Grupos de comandos no cargados</translation>
    </message>
    <message>
        <source>Layouts TD50 não carregados</source>
        <translation>Layouts TD50 no cargados</translation>
    </message>
    <message>
        <source>Layouts de ações embarcadas não carregados</source>
        <translation>Layouts de acciones embarcadas no cargados</translation>
    </message>
    <message>
        <source>Layouts de grupos de pontos não carregados</source>
        <translation>Layouts de grupos de puntos no cargados</translation>
    </message>
    <message>
        <source>Áreas AVD não carregadas</source>
        <translation>Áreas AVD no cargadas</translation>
    </message>
    <message>
        <source>Mensagens de áudio AVD não carregadas</source>
        <translation>Mensajes de audio AVD no cargados</translation>
    </message>
    <message>
        <source>Motoristas não carregados</source>
        <translation>Conductores no cargados</translation>
    </message>
    <message>
        <source>Layouts TMS3 não carregados</source>
        <translation>Layouts TMS3 no cargados</translation>
    </message>
    <message>
        <source>Macros TD50 não carregadas</source>
        <translation>Macros TD50 no cargadas</translation>
    </message>
    <message>
        <source>Áreas não carregadas</source>
        <translation>Áreas no cargadas</translation>
    </message>
    <message>
        <source>Lista %1 não carregada</source>
        <translation>Lista %1 no cargada</translation>
    </message>
    <message>
        <source>[não carregado]</source>
        <translation>[no cargado]</translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[eliminado]</translation>
    </message>
</context>
<context>
    <name>relatorioTexto</name>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>Login de fin</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>IP local</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>IP de la conexión</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Fecha de conexión</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Fecha de posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>No hay ningún vehículo en prueba de pánico.</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Informe de logins online</translation>
    </message>
    <message>
        <source>Relatório De Veículos em Teste de Pânico</source>
        <translation>Informe de vehículos en prueba de pánico</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Login iní­cio</source>
        <translation>Login de inicio</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Fecha de inicio</translation>
    </message>
</context>
<context>
    <name>sFrameEvento</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Concluir &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Crear punto ref.</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Mensagem Livre</source>
        <translation>Mensaje Libre</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Visualizado por</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Visualizado en</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video no disponible.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error al obtener el último video de la ocurrencia.
Detalles: </translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Confirma Visualização</source>
        <translation>Confirma Visualización</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirma</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Concluir todas las ocurrencias</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todos podrá concluir alertas que no se estén mostrando. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>¿Está seguro de que desea concluir todas las ocurrencias?</translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>¡Debe seleccionarse una ocurrencia!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Crear punto de referencia</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Texto Libre</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItem</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINHIBIR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIR</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos los Sensores</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESACTIVAR</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar inmediatamente</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>No enviar inmediatamente</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoAvd</name>
    <message>
        <source>Não obrigatório</source>
        <translation>No obligatorio</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Invertir estado</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Desinhibir</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inhibir</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos los Sensores</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Fora</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>Dentro</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Não verificar</source>
        <translation>No verificar</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Violación</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Modo satelital</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Falla de comunicación</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Desconectó</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Encima de la temp. máxima</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Abaixo da temp. mí­nima</source>
        <translation>Debajo de la temp. mínima</translation>
    </message>
    <message>
        <source>Entre o mí­nimo e o máximo</source>
        <translation>Entre el mínimo y el máximo</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAvd</name>
    <message>
        <source>FORA</source>
        <translation>FUERA</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar inmediatamente</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>No enviar inmediatamente</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Ver botones de dirección</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Ver barra de estado</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Herramientas de mapa</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> Provincia-Ciudad </translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>Posición GPRS  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Posición de memoria  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Posición satelital</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>En operación</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Fuera de operación</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Posición de memoria</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Posición satelital</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Posición satelital - TEXTO LIBRE</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Registro de puntos de referencia</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Ventana para registrar puntos de referencia</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Registro de áreas</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Ventana para registrar áreas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Registro de rutas</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Ventana para registrar rutas</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom por selección</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Dibujar punto de referencia</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Dibujar área</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Dibujar ruta</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Crear ruta con los puntos actuales</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Inserta un nuevo punto en la ruta</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Medir la distancia</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centrar con un clic</translation>
    </message>
    <message>
        <source>Visualizar veículos</source>
        <translation>Ver vehículos</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência. Limite de %1 pontos no login</source>
        <translation>Ver puntos de referencia. Límite de %1 puntos en el inicio de sesión</translation>
    </message>
    <message>
        <source>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</source>
        <translation>Ver áreas. Para habilitarlo, seleccione un área para mostrar en el mapa en la ventana de registro</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas AVD</source>
        <translation>&amp;Registro de áreas AVD</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas AVD</source>
        <translation>Ventana para registrar áreas AVD</translation>
    </message>
    <message>
        <source>Desenhar área AVD</source>
        <translation>Dibujar área AVD</translation>
    </message>
    <message>
        <source>Visualizar áreas AVD</source>
        <translation>Ver áreas AVD</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Arrastrar el mapa</translation>
    </message>
    <message>
        <source>Nível de zoom</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenida</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Solicitando mapa...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Imagen recibida.</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>El mapa del monitor está cerrado. Es necesario que esté abierto para presentar el informe de posiciones en el mapa</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>Nueva área</translation>
    </message>
    <message>
        <source>Nova área AVD</source>
        <translation>Nueva área AVD</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>nuevaArea</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Ruta importada</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Radio de 100 a 10.000 metros</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Guardar ruta</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Nombre de la ruta:</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>¡Un área debe tener al menos tres puntos!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>El área debe ser mayor que %1 m².
El área dibujada tiene %2 m²</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Guardar área</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Nombre del área:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restricción de acceso</translation>
    </message>
    <message>
        <source>Imagem do mapa não carregada.</source>
        <translation>Imagen del mapa no cargada.</translation>
    </message>
    <message>
        <source>A rota "%1" tem %2 pontos; o máximo é %3 pontos.</source>
        <translation>La ruta "%1" tiene %2 puntos; el máximo es %3 puntos.</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos; o máximo é %2 pontos.</source>
        <translation>La ruta tiene %1 puntos; el máximo es %2 puntos.</translation>
    </message>
    <message>
        <source>A área tem %1 vértices; o máximo é %2 vértices.</source>
        <translation>El área tiene %1 vértices; el máximo es %2 vértices.</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Híbrido</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>¡La ruta debe tener al menos dos puntos!</translation>
    </message>
    <message>
        <source>Rota "%1"</source>
        <translation>Ruta "%1"</translation>
    </message>
    <message>
        <source>Área "%1"</source>
        <translation>Área "%1"</translation>
    </message>
    <message>
        <source>Ponto de referência "%1"</source>
        <translation>Punto de referencia "%1"</translation>
    </message>
    <message>
        <source>Área AVD "%1"</source>
        <translation>Área AVD "%1"</translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Prueba de Pánico</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuación</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inhibición</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Activar bloqueo</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Desactivar bloqueo</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Activar bloqueo progresivo</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Desactivar bloqueo progresivo</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Desactivar Pánico</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pausar conexión GPRS</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Texto Libre Teclado</translation>
    </message>
    <message>
        <source>Texto Livre TD50</source>
        <translation>Texto Libre TD50</translation>
    </message>
    <message>
        <source>Texto Livre TAVMDT</source>
        <translation>Texto Libre TAVMDT</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tiempo de envío de posiciones enc apagado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Enmascaramiento de entradas</translation>
    </message>
    <message>
        <source>Mascaramento de saídas</source>
        <translation>Enmascaramiento de salidas</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Ver posición en el mapa</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>Fin de operación</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>últimas notas</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Diseño de teclado actual</translation>
    </message>
    <message>
        <source>Layout de teclado atual TMS3</source>
        <translation>Diseño de teclado actual TMS3</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Diseño AVL actual</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Solicitar posición</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tiempo detenido</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activar análisis de referencia</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>Disparo de audio AVD</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>De mensajes</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>De operación</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>De imágenes</translation>
    </message>
    <message>
        <source>De ação embarcada AVD</source>
        <translation>De acción embarcada AVD</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Activar Bloqueo Gradual</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de Huso Horario</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de Horómetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de Odómetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do TMS3</source>
        <translation>Ajuste de Huso Horario del TMS3</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Establecer Contraseña de Coacción</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reinicio de Alarma Borrando el Perfil de Seguridad</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reinicio de Alarma Manteniendo Perfil de Seguridad</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inhibir todos los sensores</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Desinhibir todos los sensores</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de Posiciones Satelital</translation>
    </message>
    <message>
        <source>Layout TD50</source>
        <translation>Diseño TD50</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Solicitar Imagen</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Grabar Imagen</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagen</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Crear punto de referencia</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Cambiar ruta de vehículo en operación</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Ingresar nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Ingresar nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Ingresar descripción 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Ingresar descripción 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Ingresar flota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Ingresar grupo</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat-Online</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Activar pausa automática</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Desactivar pausa automática</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Activar sirena</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Desactivar sirena</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Activar bloqueo maestro</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Desactivar bloqueo maestro</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Activar bloqueo de freno del remolque</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Desactivar bloqueo de freno del remolque</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Destrabar quinta rueda</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Desactivar traba de quinta rueda</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Activar traba del furgón</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Desactivar traba del furgón</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Activar traba lateral del furgón</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Desactivar traba lateral del furgón</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Activar traba trasera del furgón</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Desactivar traba trasera del furgón</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Activar zumbador</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Desactivar zumbador</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Activar zumbador 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Desactivar zumbador 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Activar intermitente</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Desactivar intermitente</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inhibir sensor de capó</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Desinhibir sensor de capó</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inhibir sensor de brazo articulado de descarga</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Desinhibir sensor de brazo articulado de descarga</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inhibir violación de panel</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Desinhibir violación de panel</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inhibir desenganche</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Desinhibir desenganche</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inhibir desenganche bitren</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Desinhibir desenganche bitren</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inhibir desenganche de remolque</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Desinhibir desenganche de remolque</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inhibir sensor de violación</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Desinhibir sensor de violación</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inhibir sensor de puertas</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Desinhibir sensor de puertas</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inhibir sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Desinhibir sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inhibir sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Desinhibir sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inhibir sensor del furgón</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Desinhibir sensor del furgón</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inhibir sensor lateral del furgón</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Desinhibir sensor lateral del furgón</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inhibir sensor trasero del furgón</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Desinhibir sensor trasero del furgón</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inhibir sensor de ventanas</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Desinhibir sensor de ventanas</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustível</source>
        <translation>Inhibir sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustível</source>
        <translation>Desinhibir sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Activar traba de quinta rueda</translation>
    </message>
    <message>
        <source>Ativar todas as saídas</source>
        <translation>Activar todas las salidas</translation>
    </message>
    <message>
        <source>Desativar todas as saídas</source>
        <translation>Desactivar todas las salidas</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Activar violación de panel</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Desactivar violación de panel</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Activar sensor de capó</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Desactivar sensor de capó</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Activar sensor de brazo articulado</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Desactivar sensor de brazo articulado</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Activar desenganche</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Desactivar desenganche</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Activar desenganche bitren</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Desactivar desenganche bitren</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Activar desenganche de remolque</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Desactivar desenganche de remolque</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Activar sensor de violación</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Desactivar sensor de violación</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Activar sensor de puertas</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Desactivar sensor de puertas</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Activar sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Desactivar sensor de puerta del conductor</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Activar sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Desactivar sensor de puerta del acompañante</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Activar sensor del furgón</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Desactivar sensor del furgón</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Activar sensor lateral del furgón</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Desactivar sensor lateral del furgón</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Activar sensor trasero del furgón</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Desactivar sensor trasero del furgón</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Activar sensor de ventanas</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Desactivar sensor de ventanas</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustível</source>
        <translation>Activar sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustível</source>
        <translation>Desactivar sensor de tapa de combustible</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Activar todas las entradas</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Desactivar todas las entradas</translation>
    </message>
</context>
<context>
    <name>sMenuItemMapa</name>
    <message>
        <source>Ocultar</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>tabelaAusencias</name>
    <message>
        <source>Ausência</source>
        <translation>Ausencia</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar ausencia</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Eliminar ausencia</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Por favor seleccione una ausencia</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>El campo debe ser informado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>¡Debe informar el conductor!</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>¡Fecha inicial mayor que la final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>¡El intervalo debe tener como máximo 31 días!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Campo inválido</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Motorista Logado</source>
        <translation>Conductor conectado</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Fecha posición</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Nota1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>Punto de referencia embarcado</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odómetro</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Horómetro</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temp. 3</translation>
    </message>
    <message>
        <source>Temp. Digital 1</source>
        <translation>Temp. digital 1</translation>
    </message>
    <message>
        <source>Temp. Digital 2</source>
        <translation>Temp. digital 2</translation>
    </message>
    <message>
        <source>Temp. Digital 3</source>
        <translation>Temp. digital 3</translation>
    </message>
    <message>
        <source>Umid. Digital 1</source>
        <translation>Humed. digital 1</translation>
    </message>
    <message>
        <source>Umid. Digital 2</source>
        <translation>Humed. digital 2</translation>
    </message>
    <message>
        <source>Umid. Digital 3</source>
        <translation>Humed. digital 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Punto de referencia cercano</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Nota2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Descripción1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Descripción2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Flota</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sí - TEXTOLIBRE</translation>
    </message>
    <message>
        <source> km ao </source>
        <translation> km al </translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Velocidade: </source>
        <translation>Velocidad: </translation>
    </message>
    <message>
        <source>Ignição: </source>
        <translation>Encendido: </translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Data da última posição: </source>
        <translation>Fecha de la última posición: </translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Envío de comando</translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Envío de Comando</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>No se detectó el vehículo en movimiento. ¿Desea realmente enviar el comando de bloqueo al equipo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

</source>
        <translation>¿Está seguro de que desea bloquear este vehículo?

</translation>
    </message>
    <message>
        <source>km/h
</source>
        <translation>km/h
</translation>
    </message>
    <message>
        <source>Tempo em segundos de 10 a 3600</source>
        <translation>Tiempo en segundos de 10 a 3600</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Tiempo en segundos de 0 a 255</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tiempo de envío de posiciones</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tiempo de envío de posiciones enc apagado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tiempo de envío de posiciones en pánico</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de Posiciones Satelital</translation>
    </message>
    <message>
        <source>Tempo de </source>
        <translation>Tiempo de </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>¿Está seguro de que desea pausar conexión GPRS?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>¿Está seguro de que desea enmascarar entradas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>¿Está seguro de que desea enmascarar salidas?</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Ruta con lluvia</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urbana</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urbana con lluvia</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tiempo de análisis de velocidad máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tiempo de análisis de velocidad mínima</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tiempo detenido</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Tiempo en segundos de 1 a 65.535</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Modo Seguro Actuadores</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Modo Seguro Sensores</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>¿Está seguro de que desea activar sirena?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>¿Está seguro de que desea desactivar sirena?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>¿Está seguro de que desea activar el bloqueo maestro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>¿Está seguro de que desea desactivar el bloqueo maestro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>¿Está seguro de que desea activar bloqueo de freno del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>¿Está seguro de que desea desactivar bloqueo de freno del remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>¿Está seguro de que desea destrabar quinta rueda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>¿Está seguro de que desea desactivar traba de quinta rueda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>¿Está seguro de que desea activar traba del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>¿Está seguro de que desea desactivar traba del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>¿Está seguro de que desea activar traba lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>¿Está seguro de que desea desactivar traba lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>¿Está seguro de que desea activar traba trasera del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>¿Está seguro de que desea desactivar traba trasera del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>¿Está seguro de que desea activar zumbador?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>¿Está seguro de que desea desactivar zumbador?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>¿Está seguro de que desea activar zumbador 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>¿Está seguro de que desea desactivar zumbador 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>¿Está seguro de que desea activar intermitente?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>¿Está seguro de que desea desactivar intermitente?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>¿Está seguro de que desea inhibir todos los sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>¿Está seguro de que desea desinhibir todos los sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>¿Está seguro de que desea inhibir sensor de capó?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>¿Está seguro de que desea desinhibir sensor de capó?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>¿Está seguro de que desea inhibir sensor de brazo articulado de descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>¿Está seguro de que desea desinhibir sensor de brazo articulado de descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>¿Está seguro de que desea inhibir violación de panel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>¿Está seguro de que desea desinhibir violación de panel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>¿Está seguro de que desea inhibir desenganche?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>¿Está seguro de que desea desinhibir desenganche?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>¿Está seguro de que desea inhibir desenganche bitren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>¿Está seguro de que desea desinhibir desenganche bitren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>¿Está seguro de que desea inhibir desenganche de remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>¿Está seguro de que desea desinhibir desenganche de remolque?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>¿Está seguro de que desea inhibir sensor de violación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>¿Está seguro de que desea desinhibir sensor de violación?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>¿Está seguro de que desea inhibir sensor de puertas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>¿Está seguro de que desea desinhibir sensor de puertas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>¿Está seguro de que desea inhibir sensor de puerta del conductor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>¿Está seguro de que desea desinhibir sensor de puerta del conductor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>¿Está seguro de que desea inhibir sensor de puerta del acompañante?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>¿Está seguro de que desea desinhibir sensor de puerta del acompañante?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>¿Está seguro de que desea inhibir sensor del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>¿Está seguro de que desea desinhibir sensor del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>¿Está seguro de que desea inhibir sensor lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>¿Está seguro de que desea desinhibir sensor lateral del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>¿Está seguro de que desea inhibir sensor trasero del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>¿Está seguro de que desea desinhibir sensor trasero del furgón?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>¿Está seguro de que desea inhibir sensor de ventanas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>¿Está seguro de que desea desinhibir sensor de ventanas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sirena en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sirena en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>¿Está seguro de que desea activar el modo seguro del bloqueo maestro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>¿Está seguro de que desea desactivar el modo seguro del bloqueo maestro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea activar bloqueo de freno del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar bloqueo de freno del remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>¿Está seguro de que desea activar quinta rueda en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar quinta rueda en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>¿Está seguro de que desea activar traba del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar traba del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea activar traba lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar traba lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea activar traba trasera del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar traba trasera del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>¿Está seguro de que desea activar zumbador en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar zumbador en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>¿Está seguro de que desea activar intermitente en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar intermitente en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar todas las salidas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar todas las salidas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>¿Está seguro de que desea activar violación de panel en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar violación de panel en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor de capó en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor de capó en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor de brazo articulado de descarga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor de brazo articulado de descarga en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>¿Está seguro de que desea activar desenganche en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar desenganche en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>¿Está seguro de que desea activar desenganche bitren en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar desenganche bitren en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea activar desenganche de remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar desenganche de remolque en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor de violación en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor de violación en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor de puertas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor de puertas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor de puerta del conductor en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor de puerta del conductor en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor de puerta del acompañante en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor de puerta del acompañante en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor lateral del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor trasero del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor trasero del furgón en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor de ventanas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor de ventanas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>¿Está seguro de que desea activar sensor de tapa de combustible en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar sensor de tapa de combustible en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>¿Está seguro de que desea activar todas las entradas en modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>¿Está seguro de que desea desactivar todas las entradas en modo seguro?</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Inhibición y desinhibición de sensores</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Inhibición y desinhibición de actuadores</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notas y descripciones</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueo</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>Fin de operación</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Salidas del modo seguro</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Entradas del modo seguro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto libre</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activar análisis de referencia</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desactivar análisis de referencia</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>Disparo de audio AVD</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de horómetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de odómetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de huso horario</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Contraseña de coacción</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reinicio de alarma borrando el perfil de seguridad</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reinicio de alarma manteniendo el perfil de seguridad</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de dias para geração do relatório é 31 dias.</source>
        <translation>No se pudo generar el informe. 
El límite de días para generar el informe es 31 días.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de tempo para geração do relatório é 6 meses.</source>
        <translation>No se pudo generar el informe. 
El límite de tiempo para generar el informe es 6 meses.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de veiculos é 15.</source>
        <translation>No se pudo generar el informe. 
El límite de vehículos es 15.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de layouts é 15.</source>
        <translation>No se pudo generar el informe. 
El límite de layouts es 15.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
 Selecione um grupo de motoristas.</source>
        <translation>No se pudo generar el informe. 
 Seleccione un grupo de conductores.</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora nocturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabajadas en la semana</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora nocturna reducida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas conducidas semanales</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Cambio de turno</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Descanso total</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso día anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturno</source>
        <translation>Feriados y descanso semanal nocturno</translation>
    </message>
    <message>
        <source>Refeição Não Apontada</source>
        <translation>Comida no registrada</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Horas extra diurnas</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Horas extra nocturnas</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Generar con ajustes</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Información opcional</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Firma obligatoria</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</source>
        <translation>Con esta opción marcada, los informes de jornada tendrán un campo de firma para los conductores.</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF del conductor</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrización</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabla de feriados</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>No considerar feriados</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada de trabajo semanal</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Columnas opcionales del informe</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Selecao</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>¡Informe inexistente!</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros</source>
        <translation>No hay datos calculados para los parámetros</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</source>
        <translation>No hay datos calculados para los parámetros, el informe podrá demorar en generarse. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Antes de una semana</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>Después de una semana</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Antes de 1 mes</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>Después de 1 mes</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</source>
        <translation>Cargando el registro de conductores. ¡Intente nuevamente en unos instantes!</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Selecione um grupo de motoristas</source>
        <translation>Seleccione un grupo de conductores</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Prueba de pánico</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>El valor máximo para la contraseña de coacción es 65535.</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Informe de posiciones</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Cantidad de 1 a 999</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Informe de mensajes</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Informe de operación</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Grabar Imagen (Módulo)</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Solicitar Imagen (GPRS)</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>¡Seleccione la cámara deseada!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Cámaras:</translation>
    </message>
    <message>
        <source>Disparo de áudio Avd</source>
        <translation>Disparo de audio AVD</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Cambiar ruta de vehículo en operación</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - TMS3</source>
        <translation>Ajuste de Huso Horario - TMS3</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário</source>
        <translation>Ajuste de Huso Horario</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>¡Seleccione el huso horario deseado!</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Huso horario:</translation>
    </message>
    <message>
        <source>Ajuste do Horímetro</source>
        <translation>Ajuste del Horómetro</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>¡Permiso denegado para determinar el valor del odómetro!</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Ajuste del Odómetro</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>¡Seleccione el valor del odómetro deseado!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odómetro (máx. 100.000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999,9 km):</source>
        <translation>Odómetro (máx. 999.999,9 km):</translation>
    </message>
    <message>
        <source>Valor de odômetro inválido.</source>
        <translation>Valor de odómetro inválido.</translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>Máximo de 500 caracteres</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Texto: </translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>Máximo de 100 notas</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Texto Libre</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>Máximo de 160 caracteres</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>Máximo de 125 caracteres</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Inicio de operación</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Secuencia de macros:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Grupo objetivo:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Mantener secuenciamiento actual</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>¿Está seguro de que desea finalizar la operación?</translation>
    </message>
    <message>
        <source>Para Início de Operação é necessário embarcar motorista.</source>
        <translation>Para el Inicio de Operación es necesario embarcar un conductor.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>¿Está seguro de que desea iniciar la operación?</translation>
    </message>
    <message>
        <source>Layout TMCD embarcado</source>
        <translation>Layout TMCD embarcado</translation>
    </message>
    <message>
        <source>Layout TMS3 embarcado</source>
        <translation>Layout TMS3 embarcado</translation>
    </message>
    <message>
        <source>Layout AVL embarcado</source>
        <translation>Layout AVL embarcado</translation>
    </message>
    <message>
        <source>Layout TD50 embarcado</source>
        <translation>Layout TD50 embarcado</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source> - Envio de comando</source>
        <translation> - Envío de comando</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veí­culo?</source>
        <translation>¿Está seguro de que desea desbloquear este vehículo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veí­culo?

</source>
        <translation>¿Está seguro de que desea bloquear este vehículo?

</translation>
    </message>
    <message>
        <source>Iní­cio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Selecione o valor do horí­metro desejado!</source>
        <translation>¡Seleccione el valor del horómetro deseado!</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </source>
        <translation>¿Desea realmente reiniciar la alarma borrando el perfil de seguridad del vehículo </translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </source>
        <translation>¿Desea realmente reiniciar la alarma manteniendo el perfil de seguridad del vehículo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: </source>
        <translation>¿Está seguro de que desea asignar prueba de pánico a este vehículo (Patente: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustí­vel?</source>
        <translation>¿Está seguro de que desea inhibir sensor de tapa de combustible?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustí­vel?</source>
        <translation>¿Está seguro de que desea desinhibir tapa de combustible?</translation>
    </message>
    <message>
        <source>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (haltvolter)!</source>
        <translation>¡No es posible enviar un comando de bloqueo a un vehículo en movimiento con bloqueo de tipo seco (haltvolter)!</translation>
    </message>
    <message>
        <source>Horímetro (minutos):</source>
        <translation>Horómetro (minutos):</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Restrição</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>¡Permiso denegado!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A requisição é grande demais para ser enviada ao servidor e foi cancelada.</source>
        <translation>El pedido es demasiado grande para enviarlo al servidor y fue cancelado.</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Respuesta inesperada del servidor</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>Ocurrió una respuesta inesperada del servidor al ejecutar el comando: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexión rechazada por el servidor. Verificá que el nombre y el puerto del servidor sean correctos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexión cerrada por el servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor no encontrado. Por favor verificá el servidor y el puerto.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>Ocurrió el siguiente error: %1.</translation>
    </message>
    <message>
        <source>Resposta não pedida do servidor</source>
        <translation>Respuesta no solicitada del servidor</translation>
    </message>
    <message>
        <source>Uma resposta que esta conexão não pediu foi descartada: </source>
        <translation>Se descartó una respuesta que esta conexión no pidió: </translation>
    </message>
    <message>
        <source>Uma recusa que esta conexão não pediu foi descartada: </source>
        <translation>Se descartó un rechazo que esta conexión no pidió: </translation>
    </message>
    <message>
        <source>bilhete %1</source>
        <translation>ticket %1</translation>
    </message>
    <message>
        <source>Sem conexão</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Não há conexão com o servidor: o pedido não foi enviado.</source>
        <translation>No hay conexión con el servidor: el pedido no fue enviado.</translation>
    </message>
    <message>
        <source>Evento do servidor recusado</source>
        <translation>Evento del servidor rechazado</translation>
    </message>
    <message>
        <source>Um evento do servidor não pôde ser lido e foi recusado: </source>
        <translation>Un evento del servidor no se pudo leer y fue rechazado: </translation>
    </message>
    <message>
        <source>o servidor não aceitou a conexão em %1 s</source>
        <translation>el servidor no aceptó la conexión en %1 s</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: uma resposta do servidor parou no meio e o resto não chegou em %1 segundos.</source>
        <translation>El programa cerró la conexión: una respuesta del servidor se detuvo a mitad de camino y el resto no llegó en %1 segundos.</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: o servidor enviou dados que não seguem o protocolo.</source>
        <translation>El programa cerró la conexión: el servidor envió datos que no siguen el protocolo.</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: um evento do servidor parou no meio e o resto não chegou em %1 segundos.</source>
        <translation>El programa cerró la conexión: un evento del servidor se detuvo a mitad de camino y el resto no llegó en %1 segundos.</translation>
    </message>
    <message>
        <source>Resposta ilegível do servidor</source>
        <translation>Respuesta ilegible del servidor</translation>
    </message>
    <message>
        <source>A resposta do servidor a este comando não pôde ser lida: </source>
        <translation>No se pudo leer la respuesta del servidor a este comando: </translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Falla de conexión</translation>
    </message>
</context>
<context>
    <name>textoMacroTd50</name>
    <message>
        <source>A macro não pode ficar sem título!</source>
        <translation>¡La macro no puede quedar sin título!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>El tamaño máximo de la macro debe ser de </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> caracteres. Esta macro tiene </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>¡La macro no puede quedar en blanco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Número máximo de líneas igual a: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>La línea </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> excede el número de columnas. Máximo de: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Campo mal formado en la línea </translation>
    </message>
    <message>
        <source>. Faltando caracter ']' </source>
        <translation>. Falta el carácter ']' </translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha </source>
        <translation>Campo de chequeo mal formado en la línea </translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha </source>
        <translation>Campo de selección mal formado en la línea </translation>
    </message>
    <message>
        <source>Campo decimal deve ter vírgula.</source>
        <translation>El campo decimal debe tener coma.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Campo decimal inválido.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.</source>
        <translation>Campo decimal inválido, admite como máximo 31 caracteres antes de la coma y 7 después.</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>¡Nombre inválido!</translation>
    </message>
</context>
<context>
    <name>veuCarregamento</name>
    <message>
        <source>Carregando...</source>
        <translation>Cargando...</translation>
    </message>
</context>
</TS>