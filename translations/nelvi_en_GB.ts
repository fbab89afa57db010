<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Please wait, processing information...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FilteredTableWidget</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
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
        <translation>DIRECTED</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>WITHDRAWN</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Signal directed</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Signal withdrawn</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Concluir &amp;todos</source>
        <translation>Conclude &amp;all</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Conclude</translation>
    </message>
    <message>
        <source>Concluído por</source>
        <translation>Concluded by</translation>
    </message>
    <message>
        <source>Data início</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Conclude all notifications</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluding all may conclude notifications that are not being shown. Do you want to continue?</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Plate </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Concluí­do em</source>
        <translation>Concluded at</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaJaEmbarcada</name>
    <message>
        <source>Copiar área</source>
        <translation>Copy area</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Digite o nome da nova área:</source>
        <translation>Type the name of the new area:</translation>
    </message>
    <message>
        <source>Esse nome de área já existe</source>
        <translation>That area name already exists</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>List of areas:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Data de Alteração</source>
        <translation>Date changed</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Importar Área</source>
        <translation>Import Area</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pré-cerca</source>
        <translation>Pre-fence</translation>
    </message>
    <message>
        <source>Área de Risco</source>
        <translation>Risk Area</translation>
    </message>
    <message>
        <source>(Sentido da Via)</source>
        <translation>(Road direction)</translation>
    </message>
    <message>
        <source>Áreas Importadas</source>
        <translation>Imported Areas</translation>
    </message>
    <message>
        <source>Deseja exibir todas as áreas no Mapa Online?</source>
        <translation>Show all the areas on the Online Map?</translation>
    </message>
    <message>
        <source>Necessário selecionar pelo menos uma área.</source>
        <translation>Select at least one area.</translation>
    </message>
    <message>
        <source>Só é permitido editar uma área com sentido da via por vez</source>
        <translation>Only one area with road direction may be edited at a time</translation>
    </message>
    <message>
        <source>Deseja realmente excluir as áreas selecionadas?</source>
        <translation>Do you really want to delete the selected areas?</translation>
    </message>
    <message>
        <source>Para copiar é necessário selecionar apenas uma área.</source>
        <translation>To copy, select only one area.</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>The selected file exceeds the maximum size of "</translation>
    </message>
    <message>
        <source>O arquivo excede o limite de 5000 áreas.</source>
        <translation>The file exceeds the limit of 5000 areas.</translation>
    </message>
    <message>
        <source>Falha no envio das áreas: a sessão terminou antes de o servidor confirmar %1 de %2 áreas.</source>
        <translation>Sending the areas failed: the session ended before the server confirmed %1 of %2 areas.</translation>
    </message>
    <message>
        <source>Área "%1": %2</source>
        <translation>Area "%1": %2</translation>
    </message>
    <message>
        <source>O servidor recusou %1 de %2 áreas:</source>
        <translation>The server refused %1 of %2 areas:</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 segundos: %2 de %3 áreas não foram confirmadas.</source>
        <translation>The server did not answer within %1 seconds: %2 of %3 areas were not confirmed.</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Please select a justification</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Delete Justification</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, "</source>
        <translation>Do you really want to delete the justification, "</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Seleção máxima de %1 itens</source>
        <translation>Maximum selection of %1 items</translation>
    </message>
    <message>
        <source>Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Veículos</source>
        <translation>Vehicles</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</source>
        <translation>State whether the group will hold areas with rules (road direction) or not.</translation>
    </message>
    <message>
        <source>com regras</source>
        <translation>with rules</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Exibe a ajuda</source>
        <translation>Shows the help</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Shows the version</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>File to write the log to</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Server connection port</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Syntax error.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Invalid file.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Error loading the language file for the locale: %1</translation>
    </message>
    <message>
        <source>Porta inválida: "%1" (aceita de %2 a %3).</source>
        <translation>Invalid port: "%1" (accepted from %2 to %3).</translation>
    </message>
    <message>
        <source>nenhum nome de arquivo</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>Erro %1 ao abrir "%2": %3</source>
        <translation>Error %1 opening "%2": %3</translation>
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
        <translation>Starts debug:
	(1): Entry and exit of methods and functions
	(2): Errors found
	(4): Database handling
	(8): Tests
	(16): Network communication
	(32): Write to file
	(64): Write to screen
</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Vídeo indisponível</source>
        <translation>Video unavailable</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Available</translation>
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
        <translation>Empty URL</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Empty host</translation>
    </message>
    <message>
        <source>Status HTTP %1</source>
        <translation>HTTP status %1</translation>
    </message>
</context>
<context>
    <name>abasRegraAvd</name>
    <message>
        <source>Desengate:</source>
        <translation>Uncoupling:</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Driver door sensor:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Siren:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Door sensor:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Passenger door sensor:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Cargo door sensor;</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Cargo door sensor:</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Rear cargo door sensor:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Indicators:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Fifth-wheel lock:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Side cargo door sensor:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Cargo door lock:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Side cargo door lock:</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Rear cargo door lock:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Immobiliser:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>State inversion</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>In safe mode</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Out of safe mode</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Mode change</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Out of safe mode</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Relogin</source>
        <translation>Re-login</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Deslogado</source>
        <translation>Logged out</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Duress</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Manoeuvre</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Operação:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Start operation</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Leave operation</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Hour meter:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Driver identification:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Safe mode</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Area/Point/Fence</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Point group:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Route fence:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Reverse route</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Escape route</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Oil pressure fault</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Ignition without engine running</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Over-revving</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Excessive idling</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Coolant temperature fault</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Coasting in neutral</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Speeding</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Alternator voltage</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Wiper:</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Engine brake:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Gearbox:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Engine running:</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Reset action counters</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Run actions at the end</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Telemetry delta:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Start and close</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urban/Highway:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Urban maximum (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Urban maximum in rain (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Highway maximum (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Highway maximum in rain (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Change positioning interval</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Ignition on GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Ignition off GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Ignition on satellite (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Ignition off satellite (s):</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Driver communication</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Play audio:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Camera control</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Image control:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Request image and record</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Request image, record and send by GPRS</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <translation>Camera 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <translation>Camera 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <translation>Camera 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <translation>Camera 4</translation>
    </message>
    <message>
        <source>Todas as cameras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Image interval (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Number of images:</translation>
    </message>
</context>
<context>
    <name>abridorVideo</name>
    <message>
        <source>html vazio</source>
        <translation>empty html</translation>
    </message>
    <message>
        <source>nenhum navegador disponível</source>
        <translation>no browser available</translation>
    </message>
    <message>
        <source>endpoint vazio</source>
        <translation>empty endpoint</translation>
    </message>
    <message>
        <source>token vazio</source>
        <translation>empty token</translation>
    </message>
    <message>
        <source>tipo vazio</source>
        <translation>empty type</translation>
    </message>
    <message>
        <source>expira=0</source>
        <translation>expires=0</translation>
    </message>
    <message>
        <source>token expirado</source>
        <translation>expired token</translation>
    </message>
    <message>
        <source>token recusado</source>
        <translation>token refused</translation>
    </message>
    <message>
        <source>o serviço não enviou o token</source>
        <translation>the service did not send the token</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error getting the latest occurrence video.
Details: </translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>o navegador não abriu a página</source>
        <translation>the browser did not open the page</translation>
    </message>
</context>
<context>
    <name>apresentador</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>No web browser on this computer opens the address: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o endereço: %1</source>
        <translation>Could not open the address: %1</translation>
    </message>
</context>
<context>
    <name>arquivoEscolhido</name>
    <message>
        <source>O arquivo "%1" não é um arquivo comum (uma pasta, um FIFO ou um dispositivo) e não pode ser aberto.</source>
        <translation>The file "%1" is not a regular file (a folder, a FIFO or a device) and cannot be opened.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem %2 bytes; o máximo é %3 bytes.</source>
        <translation>The file "%1" has %2 bytes; the maximum is %3 bytes.</translation>
    </message>
    <message>
        <source>O arquivo "%1" não existe.</source>
        <translation>The file "%1" does not exist.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo "%1": %2</source>
        <translation>Could not read the file "%1": %2</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem mais de %2 bytes.</source>
        <translation>The file "%1" has more than %2 bytes.</translation>
    </message>
    <message>
        <source>O arquivo "%1" não contém uma imagem válida.</source>
        <translation>The file "%1" does not hold a valid picture.</translation>
    </message>
    <message>
        <source>A imagem "%1" mede %2 x %3 pixels; o máximo é %4 x %5.</source>
        <translation>The picture "%1" measures %2 x %3 pixels; the maximum is %4 x %5.</translation>
    </message>
    <message>
        <source>Não é possível gravar em "%1": não é um arquivo comum (uma pasta, um FIFO ou um dispositivo).</source>
        <translation>Cannot write to "%1": it is not a regular file (a folder, a FIFO or a device).</translation>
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
        <translation>Error retrieving the driver's name</translation>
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
        <translation>Summer Time</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INHIBITED</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>NOT INHIBITED</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>SWITCH ON</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>SWITCH OFF</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>RELEASE</translation>
    </message>
    <message>
        <source>VALIDO</source>
        <translation>VALID</translation>
    </message>
    <message>
        <source>INVALIDO</source>
        <translation>INVALID</translation>
    </message>
    <message>
        <source>VIOLADO</source>
        <translation>TAMPERED</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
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
        <translation>STOP AT CUSTOMER POINT</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>CHECKPOINT</translation>
    </message>
    <message>
        <source> _E_ </source>
        <translation> _AND_ </translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unembark</translation>
    </message>
    <message>
        <source>de todas as cameras,</source>
        <translation>from all cameras,</translation>
    </message>
    <message>
        <source>de camera %1,</source>
        <translation>from camera %1,</translation>
    </message>
    <message>
        <source>enviar imediatamente</source>
        <translation>send immediately</translation>
    </message>
    <message>
        <source>nao enviar imediatamente</source>
        <translation>do not send immediately</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Unknown command</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Login command</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Lock command</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Unlock command</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Customers command</translation>
    </message>
    <message>
        <source>Comando last veículos</source>
        <translation>Vehicles' last positions command</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Position request command</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Actuators command</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Actuator command</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Pause GPRS command</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Keypad text command</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Position sending interval command</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Input masking command</translation>
    </message>
    <message>
        <source>Comando mascaramento de saídas</source>
        <translation>Output masking command</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Positions report command</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Tracking command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Insert alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Delete alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Update alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos</source>
        <translation>Associate alert with vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Alert association command</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Route insertion command</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Update route command</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Delete route command</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Routes request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Route points request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos na rota</source>
        <translation>Vehicles on route request command</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Insert vehicle route command</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Duplicate route command</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Get points for route command</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Insert area command</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Update area command</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Delete area command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Area points request command</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Update occurrence command</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Insert reference point command</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Update reference point command</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Delete reference point command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Reference points request command</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Pending occurrences request command</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Insert point group command</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Delete point group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Groups request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Group points request command</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Deploy point group command</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Undeploy point group command</translation>
    </message>
    <message>
        <source>Comando de início de operação</source>
        <translation>Start of operation command</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>End of operation command</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado TD40</source>
        <translation>Insert TD40 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado TD40</source>
        <translation>Delete TD40 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Keypad layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Keypad layout details request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado TD40</source>
        <translation>Deploy TD40 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Insert note command</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Notes request command</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Insert login command</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Change password command</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Delete login command</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Logins request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Login details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Current layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Latest commands request command</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Change login command</translation>
    </message>
    <message>
        <source>Comando de associar login a veículos</source>
        <translation>Associate login with vehicles command</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Login to vehicle association command</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Cancelled commands request command</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Cancel command command</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Pending commands request command</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Stopped time command</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Disable stopped time command</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Maximum speed command</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Disable maximum speed command</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Enable reference analysis command</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Disable reference analysis command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Messages report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens TD40</source>
        <translation>TD40 messages request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Operation report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Online login report request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Current group request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Reports request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Report request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Report request command</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Insert Onboard Action command</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Delete Onboard Action command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Onboard actions request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Onboard action details request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Current onboard action request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Undeploy Onboard Action command</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Deploy Onboard Action command</translation>
    </message>
    <message>
        <source>Comando de contra-senha TD40</source>
        <translation>TD40 counter-password command</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Clear GPS command</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Invert output command</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Transmit with ignition off command</translation>
    </message>
    <message>
        <source>Comando de inserir Layout TMCD</source>
        <translation>Insert TMCD Layout command</translation>
    </message>
    <message>
        <source>Comando de excluir Layout TMCD</source>
        <translation>Delete TMCD Layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMCD</source>
        <translation>TMCD layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout TMCD</source>
        <translation>TMCD layout detail request command</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout TMCD</source>
        <translation>Deploy TMCD Layout command</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro TMCD</source>
        <translation>Send TMCD Macro Form command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMCD atual</source>
        <translation>Current TMCD layout request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout TMCD</source>
        <translation>Undeploy TMCD Layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Map image request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Address request command</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Sensor inhibition command</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Command to set the satellite position interval</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Insert information command</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Insert AVL layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Delete AVL layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>AVL layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>AVL layout detail request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout AVL</source>
        <translation>Deploy AVL layout command</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout AVL</source>
        <translation>Undeploy AVL layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL atual</source>
        <translation>Current AVL layout request command</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Send AVL layout form command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Reports request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Report request command</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Command expiry time request</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Command expiry time setting</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Command group insertion</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Command group deletion</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Command groups request</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Apply command group</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>List of inhibited devices</translation>
    </message>
    <message>
        <source>Inserção de macro TD50</source>
        <translation>TD50 macro insertion</translation>
    </message>
    <message>
        <source>Exclusão de macro TD50</source>
        <translation>TD50 macro deletion</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro TD50</source>
        <translation>TD50 macro list request</translation>
    </message>
    <message>
        <source>Detalhes de macro TD50</source>
        <translation>TD50 macro details</translation>
    </message>
    <message>
        <source>Inserção de layout de macro TD50</source>
        <translation>TD50 macro layout insertion</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro TD50</source>
        <translation>TD50 macro layout deletion</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro TD50</source>
        <translation>TD50 macro layout list request</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro TD50</source>
        <translation>TD50 macro layout details</translation>
    </message>
    <message>
        <source>Embarcar layout de macro TD50</source>
        <translation>Deploy TD50 macro layout</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro TD50</source>
        <translation>Undeploy TD50 macro layout</translation>
    </message>
    <message>
        <source>Layout de macro TD50 atual</source>
        <translation>Current TD50 macro layout</translation>
    </message>
    <message>
        <source>Enviar formulário de macro TD50</source>
        <translation>Send TD50 macro form</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>View latest image</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Request image</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>Inserir alerta AVD</source>
        <translation>Insert AVD alert</translation>
    </message>
    <message>
        <source>Excluir alerta AVD</source>
        <translation>Delete AVD alert</translation>
    </message>
    <message>
        <source>Atualizar alerta AVD</source>
        <translation>Update AVD alert</translation>
    </message>
    <message>
        <source>Associar alerta AVD</source>
        <translation>Associate AVD alert</translation>
    </message>
    <message>
        <source>Lista de alertas AVD</source>
        <translation>AVD alerts list</translation>
    </message>
    <message>
        <source>Lista de associação de alertas AVD</source>
        <translation>AVD alert associations list</translation>
    </message>
    <message>
        <source>Mensagens TD50</source>
        <translation>TD50 messages</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Position sending interval with ignition off command</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Position sending interval in panic command</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Odometer adjustment command</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada AVD</source>
        <translation>AVD onboard action insertion</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada AVD</source>
        <translation>AVD onboard action deletion</translation>
    </message>
    <message>
        <source>Ação embarcada MTC600</source>
        <translation>MTC600 onboard action</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada AVD</source>
        <translation>AVD onboard action detail</translation>
    </message>
    <message>
        <source>Ação embarcada AVD atual</source>
        <translation>Current AVD onboard action</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas AVD</source>
        <translation>Undeploy AVD onboard actions layout</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas AVD</source>
        <translation>Deploy AVD onboard actions layout</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas AVD</source>
        <translation>AVD onboard actions layout insertion</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas AVD</source>
        <translation>Delete AVD onboard actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas AVD</source>
        <translation>AVD onboard actions layout</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas AVD atual</source>
        <translation>Current AVD onboard actions layout</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas AVD</source>
        <translation>AVD onboard actions layout details</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas AVD</source>
        <translation>AVD areas request command</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas AVD</source>
        <translation>AVD areas insertion or update command</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área AVD</source>
        <translation>AVD area deletion command</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas AVD</source>
        <translation>AVD area group request command</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas AVD</source>
        <translation>AVD area group insertion command</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas AVD de um grupo</source>
        <translation>Request command for the AVD areas of a group</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas AVD</source>
        <translation>AVD area group deployment command</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas AVD</source>
        <translation>AVD area group undeployment command</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Driver record deletion command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Registered drivers list request command</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Request command for the group of drivers registered in the system</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima AVD</source>
        <translation>AVD maximum speed command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima AVD</source>
        <translation>Command to set the analysis time for AVD maximum speed</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio AVD</source>
        <translation>AVD audio playback command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Inputs safe mode command</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saídas</source>
        <translation>Outputs safe mode command</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Command to view the driver's password</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Command to get the current point group layout</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Td50</source>
        <translation>Td50 macro sequence upload command</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Reference point sequence upload command</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Command to get the list of drivers deployed to a vehicle.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Command to reset the alarm, clearing the security profile.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Command to reset the alarm, keeping the security profile.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Command to set the duress password.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas AVD.</source>
        <translation>Command to get the configuration list of the AVD area groups.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas AVD.</source>
        <translation>Command to insert the AVD area group configuration.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas AVD.</source>
        <translation>Command to get the AVD area group layouts.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas AVD.</source>
        <translation>Command to get the details of an AVD area group.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas AVD.</source>
        <translation>Command to delete an AVD area group.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas AVD.</source>
        <translation>Command to insert an AVD area group layout.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas AVD.</source>
        <translation>Command to deploy an AVD area group layout.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas AVD.</source>
        <translation>Command to undeploy an AVD area group layout.</translation>
    </message>
    <message>
        <source>Comando de veículos gerenciadora</source>
        <translation>Management company vehicles command</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Disconnection log sending command</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Command to set a special permission</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Command to insert the reference point of an occurrence</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Td50</source>
        <translation>Command to get the Td50 macro sequence list</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Td50</source>
        <translation>Command to get Td50 macro sequence details</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Td50</source>
        <translation>Command to delete a Td50 macro sequence</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Td50</source>
        <translation>Command to deploy a Td50 macro sequence</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Td50</source>
        <translation>Command to undeploy a Td50 macro sequence</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Command to change route during operation</translation>
    </message>
    <message>
        <source>Comando de início de operação sequenciamento macro</source>
        <translation>Macro sequencing start of operation command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta RVS</source>
        <translation>Insert RVS alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta RVS</source>
        <translation>Delete RVS alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta RVS</source>
        <translation>Update RVS alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos RVS</source>
        <translation>Associate RVS alert with vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas RVS/LMU-800</source>
        <translation>RVS/LMU-800 alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas RVS/LMU-800</source>
        <translation>RVS/LMU-800 alert association command</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Motos</source>
        <translation>Insert Motos alert command</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Motos</source>
        <translation>Delete Motos alert command</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Motos</source>
        <translation>Update Motos alert command</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos Motos</source>
        <translation>Associate Motos alert with vehicles command</translation>
    </message>
    <message>
        <source>Comando de alertas Motos</source>
        <translation>Motos alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Motos</source>
        <translation>Motos alert association command</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Command to insert or update a driver</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Driver data request command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Drivers list request command</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Command to get the latest passwords of the vehicle's default driver.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Rondavelia</source>
        <translation>Insert Rondavelia alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Rondavelia</source>
        <translation>Delete Rondavelia alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Rondavelia</source>
        <translation>Update Rondavelia alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Rondavelia</source>
        <translation>Rondavelia alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Rondavelia</source>
        <translation>Rondavelia alerts command</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Mirabeck Light</source>
        <translation>Insert Mirabeck Light alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Mirabeck Light</source>
        <translation>Delete Mirabeck Light alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Mirabeck Light</source>
        <translation>Update Mirabeck Light alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Mirabeck Light</source>
        <translation>Mirabeck Light alert association command</translation>
    </message>
    <message>
        <source>Comando de alertas Mirabeck Light</source>
        <translation>Mirabeck Light alerts command</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Command to set a panic test for the vehicle executed successfully</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Tavrin Caminhoneiro</source>
        <translation>Insert Tavrin Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Tavrin Caminhoneiro</source>
        <translation>Delete Tavrin Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Tavrin Caminhoneiro</source>
        <translation>Update Tavrin Caminhoneiro alerts command</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Tavrin Caminhoneiro</source>
        <translation>Tavrin Caminhoneiro alert association command</translation>
    </message>
    <message>
        <source>Layout TMS3 Embarcado com Sucesso</source>
        <translation>TMS3 Layout Deployed Successfully</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Customers command (frame)</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Profile saved successfully.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Update completed successfully</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Profile removed successfully</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken Route Guide Layout deployment sent</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Spoken Route Guide Layout undeployment sent</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notification concluded successfully</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Areas request command</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Failed to load circular areas</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Delete circular area</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Authenticate online areas</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Insert area with description command</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Insert circular area command</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Command to get the user's login settings</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Automatic pause</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Get justification</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Update justification</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Delete justification</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>List of macros for time record maintenance</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Manual macro insertion</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Manual macro removal</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Get Phrase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Update Phrase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Delete Phrase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Command to fetch the minimum area value</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Command to fetch routes</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Command to delete route</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Command to insert/change route</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Occurrence video token command</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>The current version of the software is no longer accepted. Please update to version </translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Undefined command response</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Não foi possível fazer a conexão. Tente novamente.</source>
        <translation>The connection could not be made. Please try again.</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Command expired</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Fetching data: Customers</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Fetching data: Actuators</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Fetching data: Vehicles</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Fetching data: last positions of the vehicles</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Fetching data: Pending occurrences</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Fetching data: Report register</translation>
    </message>
    <message>
        <source>Imagem Motorista</source>
        <translation>Driver Picture</translation>
    </message>
    <message>
        <source>Erro ao obter a imagem do motorista.</source>
        <translation>Error obtaining the driver's picture.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Associate Vehicles with the Group</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Error making the association.</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>File saved in </translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Save the report to a file</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Severe error</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Memory allocation error. Trying to load %1 bytes.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível descompactar o relatório recebido.</source>
        <translation>The report received could not be decompressed.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation>An error occurred while writing the file:</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>The file could not be saved! Would you like to try again?</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>The file could not be saved!</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Hour meter adjustment command</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima AVD</source>
        <translation>AVD minimum speed command</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima AVD</source>
        <translation>Command to set the analysis time for AVD minimum speed</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Map image</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Error obtaining the map image.</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Current Group</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>No point group on board.</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Current Layout</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Current Embedded Action</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Insert login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Error inserting the login.</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Link vehicle groups to the login</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>No AVL layout on board.</translation>
    </message>
    <message>
        <source>Obtendo dados: Autorização do chat</source>
        <translation>Fetching data: Chat authorisation</translation>
    </message>
    <message>
        <source>Evento desconhecido</source>
        <translation>Unknown event</translation>
    </message>
    <message>
        <source>Cliente inserido ou alterado</source>
        <translation>Customer added or changed</translation>
    </message>
    <message>
        <source>Veículo inserido ou alterado</source>
        <translation>Vehicle added or changed</translation>
    </message>
    <message>
        <source>Cliente removido</source>
        <translation>Customer removed</translation>
    </message>
    <message>
        <source>Veículo removido</source>
        <translation>Vehicle removed</translation>
    </message>
    <message>
        <source>Posição de veículo</source>
        <translation>Vehicle position</translation>
    </message>
    <message>
        <source>Nova ocorrência</source>
        <translation>New occurrence</translation>
    </message>
    <message>
        <source>Atualização de ocorrência</source>
        <translation>Occurrence update</translation>
    </message>
    <message>
        <source>Notificação</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>%1 (evento %2)</source>
        <translation>%1 (event %2)</translation>
    </message>
    <message>
        <source>Resposta do login</source>
        <translation>Login answer</translation>
    </message>
    <message>
        <source>Login da conexão de eventos</source>
        <translation>Login of the events connection</translation>
    </message>
    <message>
        <source>a resposta do servidor não pôde ser lida.</source>
        <translation>the server's answer could not be read.</translation>
    </message>
    <message>
        <source>Comando de manipular grupo de pontos alvo</source>
        <translation>Handle target point group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de um ponto de referência</source>
        <translation>Single reference point request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens TMCD</source>
        <translation>TMCD messages request command</translation>
    </message>
    <message>
        <source>Comando de bloqueio gradual</source>
        <translation>Gradual block command</translation>
    </message>
    <message>
        <source>Comando de fuso horário TD50</source>
        <translation>TD50 time zone command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de posições com imagem</source>
        <translation>Positions with picture list request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de macro TD50 atual</source>
        <translation>Current TD50 macro request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de filtros de motorista</source>
        <translation>Driver filters request command</translation>
    </message>
    <message>
        <source>Comando de associar motoristas a veículo</source>
        <translation>Link drivers to vehicle command</translation>
    </message>
    <message>
        <source>Comando de desassociar motoristas de veículo</source>
        <translation>Unlink drivers from vehicle command</translation>
    </message>
    <message>
        <source>Comando de solicitação da configuração de grupo de pontos</source>
        <translation>Point group settings request command</translation>
    </message>
    <message>
        <source>Comando de inserir configuração de grupo de pontos</source>
        <translation>Insert point group settings command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts de grupo de pontos</source>
        <translation>Point group layouts request command</translation>
    </message>
    <message>
        <source>Comando de inserir layout de grupo de pontos</source>
        <translation>Insert point group layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do layout de grupo de pontos</source>
        <translation>Point group layout details request command</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de grupo de pontos</source>
        <translation>Deploy point group layout command</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout de grupo de pontos</source>
        <translation>Undeploy point group layout command</translation>
    </message>
    <message>
        <source>Comando de excluir layout de grupo de pontos</source>
        <translation>Delete point group layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de contra-senha MTC600</source>
        <translation>MTC600 counter-password request command</translation>
    </message>
    <message>
        <source>Comando de decodificar senha</source>
        <translation>Decode password command</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens de áudio AVD</source>
        <translation>AVD audio messages request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de um motorista</source>
        <translation>Single driver request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência embarcados AVD</source>
        <translation>AVD deployed reference points request command</translation>
    </message>
    <message>
        <source>Comando de registrar logout</source>
        <translation>Record logout command</translation>
    </message>
    <message>
        <source>Comando de configurar cor do ícone dos veículos</source>
        <translation>Set vehicle icon colour command</translation>
    </message>
    <message>
        <source>Comando de solicitação de motoristas</source>
        <translation>Drivers request command</translation>
    </message>
    <message>
        <source>Comando de atualizar teste de pânico</source>
        <translation>Update panic test command</translation>
    </message>
    <message>
        <source>Comando de consulta de login de gerenciadora</source>
        <translation>Managing company login query command</translation>
    </message>
    <message>
        <source>Comando de solicitação de autorização do chat</source>
        <translation>Chat authorisation request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos em teste de pânico</source>
        <translation>Vehicles in panic test request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de feriados</source>
        <translation>Holiday groups request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de feriados</source>
        <translation>Holidays request command</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar grupo de feriados</source>
        <translation>Insert or update holiday group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios de tempo de direção gerados</source>
        <translation>Generated driving time reports request command</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar layout de teclado TMS3</source>
        <translation>Insert or update TMS3 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts TMS3</source>
        <translation>TMS3 layouts request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de layout TMS3</source>
        <translation>TMS3 layout details request command</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado TMS3</source>
        <translation>Delete TMS3 keypad layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos com layout TMS3 embarcado</source>
        <translation>Vehicles with deployed TMS3 layout request command</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout TMS3</source>
        <translation>Undeploy TMS3 layout command</translation>
    </message>
    <message>
        <source>Comando de fuso horário TMS3</source>
        <translation>TMS3 time zone command</translation>
    </message>
    <message>
        <source>Comando de decodificar senha TMS3</source>
        <translation>Decode TMS3 password command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMS3 atual</source>
        <translation>Current TMS3 layout request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de tipos de tempo de direção</source>
        <translation>Driving time types request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de macros TD50</source>
        <translation>TD50 macros request command</translation>
    </message>
    <message>
        <source>Comando de definir tipo de tempo de direção de macro TD50</source>
        <translation>Set TD50 macro driving time type command</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar agendamento de relatório</source>
        <translation>Insert or update report schedule command</translation>
    </message>
    <message>
        <source>Comando de solicitação de agendamentos de relatório</source>
        <translation>Report schedules request command</translation>
    </message>
    <message>
        <source>Comando de decodificar senha TAVMDT</source>
        <translation>Decode TAVMDT password command</translation>
    </message>
    <message>
        <source>Comando de gerar contra-senha TAVMDT</source>
        <translation>Generate TAVMDT counter-password command</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins com restrição</source>
        <translation>Restricted logins request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de perfis de restrição</source>
        <translation>Restriction profiles request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de IPs de restrição</source>
        <translation>Restriction IPs request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de notificações</source>
        <translation>Notifications request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de notificações não concluídas</source>
        <translation>Unfinished notifications request command</translation>
    </message>
    <message>
        <source>Comando de solicitação da imagem do mapa por coordenadas</source>
        <translation>Map picture by coordinates request command</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de veículos</source>
        <translation>Insert vehicle group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos</source>
        <translation>Vehicle groups request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos de grupo de veículos</source>
        <translation>Vehicle group vehicles request command</translation>
    </message>
    <message>
        <source>Comando de associar veículos a grupo de veículos</source>
        <translation>Link vehicles to vehicle group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos selecionados de grupo de veículos</source>
        <translation>Vehicle group selected vehicles request command</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de veículos</source>
        <translation>Delete vehicle group command</translation>
    </message>
    <message>
        <source>Comando de verificar logins antes de excluir grupo de veículos</source>
        <translation>Check logins before deleting vehicle group command</translation>
    </message>
    <message>
        <source>Comando de definir ações do rotograma falado</source>
        <translation>Set spoken route guide actions command</translation>
    </message>
    <message>
        <source>Comando de atualizar grupo de veículos</source>
        <translation>Update vehicle group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos do login</source>
        <translation>Login vehicle groups request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos selecionados do login</source>
        <translation>Login selected vehicle groups request command</translation>
    </message>
    <message>
        <source>Comando de associar grupos de veículos a login</source>
        <translation>Link vehicle groups to login command</translation>
    </message>
    <message>
        <source>Comando de solicitação de subgrupos de grupo de veículos</source>
        <translation>Vehicle group subgroups request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ocorrências pendentes de um veículo</source>
        <translation>Vehicle pending occurrences request command</translation>
    </message>
    <message>
        <source>Comando de associar ponto ou área a grupo do rotograma falado</source>
        <translation>Link point or area to spoken route guide group command</translation>
    </message>
    <message>
        <source>Comando de inserir regra de tempo de direção</source>
        <translation>Insert driving time rule command</translation>
    </message>
    <message>
        <source>Comando de solicitação de regras de tempo de direção</source>
        <translation>Driving time rules request command</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de idiomas</source>
        <translation>Languages list request command</translation>
    </message>
    <message>
        <source>Comando para salvar as configurações do login do usuário</source>
        <translation>Save user login settings command</translation>
    </message>
    <message>
        <source>Comando de decodificar senha MSC830</source>
        <translation>Decode MSC830 password command</translation>
    </message>
    <message>
        <source>Comando de gerar contra-senha MSC830</source>
        <translation>Generate MSC830 counter-password command</translation>
    </message>
    <message>
        <source>Comando de solicitação de justificativas de ausência</source>
        <translation>Absence reasons request command</translation>
    </message>
    <message>
        <source>Comando de salvar, editar ou excluir ausência</source>
        <translation>Save, edit or delete absence command</translation>
    </message>
    <message>
        <source>Comando de solicitação de ausências</source>
        <translation>Absences request command</translation>
    </message>
    <message>
        <source>Comando de alterar regra de tempo de direção</source>
        <translation>Change driving time rule command</translation>
    </message>
    <message>
        <source>Comando de salvar ou editar grupo de motoristas</source>
        <translation>Save or edit driver group command</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de motoristas</source>
        <translation>Delete driver group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de motoristas de grupo</source>
        <translation>Group drivers request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados dos motoristas</source>
        <translation>Driver data request command</translation>
    </message>
    <message>
        <source>Comando de definir grupo de motoristas</source>
        <translation>Set driver group command</translation>
    </message>
    <message>
        <source>Comando de solicitação de regras de tempo de direção por grupo</source>
        <translation>Driving time rules by group request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos da regra (1)</source>
        <translation>Rule groups request command (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos da regra (2)</source>
        <translation>Rule groups request command (2)</translation>
    </message>
    <message>
        <source>Comando de inserir grupo em regra</source>
        <translation>Insert group in rule command</translation>
    </message>
    <message>
        <source>Comando de registro de rastreabilidade</source>
        <translation>Traceability record command</translation>
    </message>
    <message>
        <source>Comando de solicitação do contexto visual</source>
        <translation>Visual context request command</translation>
    </message>
    <message>
        <source>Comando de registrar download de relatório de tempo de direção</source>
        <translation>Record driving time report download command</translation>
    </message>
    <message>
        <source>Comando de solicitação de setas de área</source>
        <translation>Area arrows request command</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar seta</source>
        <translation>Insert or update arrow command</translation>
    </message>
    <message>
        <source>Comando de solicitação de embarque do rotograma falado</source>
        <translation>Spoken route guide deployment request command</translation>
    </message>
    <message>
        <source>Comando de autenticar setas de área</source>
        <translation>Authenticate area arrows command</translation>
    </message>
    <message>
        <source>Comando de travar layout TD50</source>
        <translation>Lock TD50 layout command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts do rotograma falado</source>
        <translation>Spoken route guide layouts request command</translation>
    </message>
    <message>
        <source>Comando de embarcar rota</source>
        <translation>Deploy route command</translation>
    </message>
    <message>
        <source>Comando de desembarcar rota</source>
        <translation>Undeploy route command</translation>
    </message>
    <message>
        <source>Comando de ativar ou desativar regra de tempo de direção</source>
        <translation>Enable or disable driving time rule command</translation>
    </message>
    <message>
        <source>Comando de inserir ou renomear grupo do rotograma falado</source>
        <translation>Spoken route guide group insert or rename command</translation>
    </message>
    <message>
        <source>Comando de excluir grupo do rotograma falado</source>
        <translation>Spoken route guide group delete command</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts de rotograma falado</source>
        <translation>Spoken route guide layouts request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos do rotograma falado</source>
        <translation>Spoken route guide groups request command</translation>
    </message>
    <message>
        <source>Comando de inserir ou renomear layout de rotograma falado</source>
        <translation>Spoken route guide layout insert or rename command</translation>
    </message>
    <message>
        <source>Comando de excluir layout de rotograma falado</source>
        <translation>Spoken route guide layout delete command</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens do rotograma falado</source>
        <translation>Spoken route guide messages request command</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos e áreas dos grupos do rotograma falado</source>
        <translation>Spoken route guide group points and areas request command</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Vehicles command</translation>
    </message>
</context>
<context>
    <name>configGrupos</name>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dados</name>
    <message>
        <source>O driver sqlite não está disponível.
Detalhes: </source>
        <translation>The sqlite driver is not available.
Details: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Error trying to open the in-memory database.
Details: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Error
Details: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation>Error clearing the %1 table.
Details: </translation>
    </message>
    <message>
        <source>Tabela desconhecida.</source>
        <translation>Unknown table.</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Error reading data from the motorista table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error inserting data into the veiculo_posicao table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Error inserting data into the cliente table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Error inserting data into the veiculo table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Error filling the timezone table</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Error inserting data into the idioma table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela </source>
        <translation>Error creating table </translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Error updating the veiculo table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Error creating indexes in the local database.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Error reading data from the veiculo table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Error reading data from the veiculo_posicao table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Error reading data from the cliente table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Error reading the veivideovigilancia column of the veiculo table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Error reading data from the ocorrencia table in getOcorrencias.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Error reading data from the ocorrencia table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Error reading data from the ocorrencia table for the summary.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Error reading data from the ocorrencia table for getOcorrenciasNaoVisualizadas.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Error reading data from the ocorrencia table for getOcorrenciasResumoFiltro.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Error reading data from the ocorrencia table to check for panic.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error reading the latest occurrence video.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de %1.
Detalhes: </source>
        <translation>Could not delete from %1.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela %1.
Detalhes: </source>
        <translation>Error deleting data from the %1 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao gravar a transação na base local.
Detalhes: </source>
        <translation>Error saving the transaction to the local database.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>Could not delete the vehicle.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>Could not delete the customer.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Error inserting data into the atuador table
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Error inserting data into the relatorio_posicoes table
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Error inserting data into the evento table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Error reading data from the evento table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Error inserting data into the evento_veiculo table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Error inserting data into the rota table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Error inserting data into the pontos_rota table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error inserting data into the mensagem_teclado table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Error inserting data into the relatorio table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Error inserting data into the grupo_comando table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Error inserting data into the acao_embarcada table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Error inserting data into the macro_teclado_td50 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>Error inserting data into the detalhe_macro_teclado_td50 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_td50.
Detalhes: </source>
        <translation>Error inserting data into the layout_teclado_td50 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_td50.
Detalhes: </source>
        <translation>Error reading data from the layout_macro_td50 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_td50.
Detalhes: </source>
        <translation>Error inserting data into the layout_macro_td50 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Error reading data from the acao_embarcada table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error changing data in the acao_embarcada_mtc600 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error inserting data into the acao_embarcada_mtc600 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_mtc600.
Detalhes: </source>
        <translation>Error inserting data into the layout_acao_mtc600 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Error reading data from the grupoMotorista table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Error reading data from the logins table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Error reading data in the login_veiculo query.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Error reading data in the login_veiculos query.
Details: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Error reading data from the filial table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Error reading data from the login table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Error reading data from the login_veiculo table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Error reading data from the table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Error inserting data into the ocorrencia table.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>Could not update the occurrence.
Details: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>Could not update the video status of the occurrence.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>Could not delete the occurrence.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Error inserting data into the area table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Error inserting data into the pontos_area table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Error inserting data into the ponto_referencia table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Error inserting data into the login table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Error inserting data into the login_veiculo table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Error reading data from the ponto_referencia table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Error reading the ocorrencia table to check whether it was viewed.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Error reading data from the atuador table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Error reading data from the grupo_comando table.
Details: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[deleted]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Error reading the relatorio table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Error inserting data into the motorista table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Error deleting drivers from the motorista table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Error deleting driver from table motorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Error inserting data into table filial.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Error inserting data into table grupoMotorista.
Details: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Error updating data in table veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Error reading data in the Eventos_veículos query.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>Could not delete the event.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>Could not delete from evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Error reading data from table eventos.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Error reading data from table evento_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Error reading table area.
Details: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Error checking whether an embarked reference point exists.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Error reading data from table mensagem_teclado.
Details: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Onboard Ref. Point</translation>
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
        <translation>Error reading the relatorio_posicoes table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Error reading data from table feriado_grupo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error inserting data into the tipo_macro_tempo_direcao table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error reading data from the sequenciamento_macros table.
Details: </translation>
    </message>
    <message>
        <source>Identificador inválido: '%1'</source>
        <translation>Invalid identifier: '%1'</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Error reading data from the tipo_macro_tempo_direcao table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Error inserting data into the sequenciamento_macros table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Error reading data from the macro_teclado_td50 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Error reading mttdtmttoid from the macro_teclado_td50 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosAvd.
Detalhes: </source>
        <translation>Error reading data from table pontosReferenciaEmbarcadosAvd.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error reading data from table layout_acao_embarcada_mtc600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_TMS3.
Detalhes: </source>
        <translation>Error inserting data into the macros_TMS3 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_TMS3.
Detalhes: </source>
        <translation>Error inserting data into the macros_detalhe_TMS3 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela macros_TMS3.
Detalhes: </source>
        <translation>Error deleting data from the macros_TMS3 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela macros_detalhe_TMS3.
Detalhes: </source>
        <translation>Error deleting data from the macros_detalhe_TMS3 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosAvd.
Detalhes: </source>
        <translation>Error inserting data into the pontosReferenciaEmbarcadosAvd table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela justificativa.
Detalhes: </source>
        <translation>Error inserting data into the justificativa table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela justificativa.
Detalhes: </source>
        <translation>Error reading data from the justificativa table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioAvd.
Detalhes: </source>
        <translation>Error inserting data into table audioAvd.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Error reading table rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioAvd.
Detalhes: </source>
        <translation>Error reading data from table audioAvd.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_avd.
Detalhes: </source>
        <translation>Error reading table area_avd.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Error reading table pontos_rota.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_avd.
Detalhes: </source>
        <translation>Error inserting data into table area_avd.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>The login could not be updated in memory.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>The login could not be deleted.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>Could not delete from login_veiculo.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Error inserting data into the veiculo_gerenciadora table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error reading the acao_embarcada_mtc600 table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error reading data from table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Error inserting data into table layout_grupo_ponto.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_td50.
Detalhes: </source>
        <translation>Error reading data from table layout_teclado_td50.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>Error reading data from table detalhe_macro_teclado_td50.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_td50.
Detalhes: </source>
        <translation>Could not delete from layout_macro_td50.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Error reading data from table area_circular.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_circular.
Detalhes: </source>
        <translation>Error inserting data into table area_circular.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>Could not delete from ponto_referencia.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_avd.
Detalhes: </source>
        <translation>Could not delete from area_avd.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Error reading data from table macro_teclado_td50_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Error inserting/deleting data in table macro_teclado_td50_atual.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Error inserting data into table macro_teclado_td50_atual.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>Could not delete from detalhe_macro_teclado_td50.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>Could not delete from the macro linked to the button.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>Could not delete from the main macro linked to the button.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Error inserting data into the feriado table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Error inserting data into the feriado_grupo table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Error reading data from the feriado table.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_mtc600.
Detalhes: </source>
        <translation>Error deleting data from table acao_mtc600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Error deleting data from table acao_embarcada_mtc600.
Details: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Error reading table pontos_area.
Details: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>Could not delete the vehicle's occurrences.
Details: </translation>
    </message>
    <message>
        <source>[não carregado]</source>
        <translation>[not loaded]</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Town</translation>
    </message>
</context>
<context>
    <name>dialogoLayoutEmbarcado</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dialogoListaCentral</name>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
</context>
<context>
    <name>dlgBuscar</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Digite o texto para busca abaixo:</source>
        <translation>Type the text to search for below:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Point layout:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaDetalheMTC600</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Analysis items</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Activation time:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuation</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadAcaoEmbarcadaMTC600</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Absence Type</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgCadFeriados</name>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday table</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Holiday table name:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Holidays:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Date (dd/mm/yyyy)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Holiday tables</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Holiday table</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving Time - Rules</translation>
    </message>
    <message>
        <source>Regra Ativa</source>
        <translation>Rule in force</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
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
        <translation>Vehicle groups:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Available vehicles</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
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
        <translation>Update</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Linked vehicles</translation>
    </message>
</context>
<context>
    <name>dlgCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justifications</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Justification data</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgCadJustificativaTempoDirecao</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Justifications</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Justification list:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutAcaoEmbarcadaMTC600</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Layouts de ações:</source>
        <translation>Action layouts:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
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
        <translation>Embedded actions:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unembark</translation>
    </message>
</context>
<context>
    <name>dlgCadLayoutMacroTd50</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de layouts de macros TD50:</source>
        <translation>TD50 macro layouts:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unembark</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Mirabeck</source>
        <translation>Feature available for Mirabeck classes</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Macro content:</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Roots</translation>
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
        <translation>Shortcut:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Next macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Send screen</translation>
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
        <translation>Go</translation>
    </message>
    <message>
        <source>Limpar Macro</source>
        <translation>Clear Macro</translation>
    </message>
</context>
<context>
    <name>dlgCadMacroTd50</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de macros TD50:</source>
        <translation>TD50 macros:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Driver Register</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Driver list:</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filter: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroTd50</name>
    <message>
        <source>Sequência de macro TD50/TavMDT</source>
        <translation>TD50/TavMDT Macro Sequence</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Macro sequence list:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Send sequence</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Embarked vehicles:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
</context>
<context>
    <name>dlgCadTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving Time - Rules</translation>
    </message>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Jornada</source>
        <translation>&amp;Journey</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>&amp;Descanso do dia anterior</source>
        <translation>Previous &amp;day's rest</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>Maximum daily driving &amp;time</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>Rest &amp;stops</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation>Maximum &amp;continuous driving time</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Maximum number of j&amp;ourneys a week</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>&amp;Minimum weekly rest</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Time to &amp;identify a change of journey</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>&amp;Lunch stop time</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Hours Worked in the Week</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Hours Driven in the Week</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>Ignore the meal stop on short journeys</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Total journey limit to ignore the meal stop</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Enable Shift Change</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Time limit to count a Shift Change</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Overtime Allowed (tablet only)</translation>
    </message>
    <message>
        <source>Contabilizar tempo de espera na jornada</source>
        <translation>Count waiting time in the journey</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgCadTipoMacroTd50</name>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Driving Time - Macro Settings</translation>
    </message>
    <message>
        <source>Lista de macros TD50:</source>
        <translation>TD50 macro list:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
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
        <translation>Configure</translation>
    </message>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Choose the window style:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Grid settings</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>No-signal colour:</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Occurrence colour:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>No-signal analysis time (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Sound settings</translation>
    </message>
    <message>
        <source>Alerta:</source>
        <translation>Alert:</translation>
    </message>
    <message>
        <source>Habilitado</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Pânico:</source>
        <translation>Panic:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Free text:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Fit column widths automatically</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Fit row heights automatically</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restore the initial settings on exit</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Enable keep-alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Send connection log</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>View as</translation>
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
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Time of the occurrences read from the server</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Oldest</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Limite de ocorrências iguais por veículo (10 a 30)</source>
        <translation>Limit of equal occurrences per vehicle (10 to 30)</translation>
    </message>
    <message>
        <source>Ocorrências carregadas no login</source>
        <translation>Occurrences loaded at login</translation>
    </message>
    <message>
        <source>Últimas</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>horas (máximo 48h)</source>
        <translation>hours (at most 48 h)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Map server</translation>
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
        <translation>Commands</translation>
    </message>
    <message>
        <source>Expirar comandos</source>
        <translation>Command expiry</translation>
    </message>
    <message>
        <source>GPRS:</source>
        <translation>GPRS:</translation>
    </message>
    <message>
        <source>Satelital:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>Gerar Pop-up ao receber alerta</source>
        <translation>Show a pop-up when an alert arrives</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Automatic connection port</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Fixed connection port:</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Google refresh interval:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>IP access control</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Region and Language</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Use the default: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>The operating system's time zone, if available</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Choose another:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Use the default:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>The operating system's language, if available</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Desejo utilizar Proxy</source>
        <translation>Use a proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Caso você esteja logado no NELVI, as configurações só serão efetivas no próximo login.</source>
        <translation>If you are logged in to NELVI, the settings only take effect at the next login.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoAreasAvd</name>
    <message>
        <source>Configuração de Áreas AVD</source>
        <translation>AVD area settings</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Point group settings</translation>
    </message>
</context>
<context>
    <name>dlgConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configure vehicle icon</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Selecione o(s) veículo(s):</source>
        <translation>Select the vehicle(s):</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Select the icon:</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Change icon</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgEmbarqueMotorista</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Driver Boarding</translation>
    </message>
    <message>
        <source>Filtro de motoristas</source>
        <translation>Driver filter</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Licence Type:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Tipo de motorista:</source>
        <translation>Driver type:</translation>
    </message>
    <message>
        <source>Tempo de contratação:</source>
        <translation>Time since hiring:</translation>
    </message>
    <message>
        <source>Tipo de login:</source>
        <translation>Login type:</translation>
    </message>
    <message>
        <source>Motoristas filtrados</source>
        <translation>Filtered drivers</translation>
    </message>
    <message>
        <source>Adicionar motorista</source>
        <translation>Add driver</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adds the selected driver to the list to board on the vehicle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limpar Lista</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Embarca os motoristas no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Boards the drivers on the vehicle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unboard</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desembarca os motoristas do veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Unboards the drivers from the vehicle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>dlgEnviarFormularioTD50</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Macro de resposta:</source>
        <translation>Response macro:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Timekeeping Maintenance</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgFiltroCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgLayoutEmbarcado</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout on board:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Open Form</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgListaAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgLogin</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</source>
        <translation>Enter your login and password. If needed, use the configurator to adjust the connection properties.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>Do not load occurrences</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Configuration mode</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigure</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccccc]</source>
        <translation>&amp;Text [ccccc]</translation>
    </message>
    <message>
        <source>&amp;Numérico [nn]</source>
        <translation>&amp;Numeric [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Date [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Time [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Mandatory field</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Remover</source>
        <translation>&amp;Remove</translation>
    </message>
</context>
<context>
    <name>dlgMacroTd50</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Texto [ccc]</source>
        <translation>&amp;Text [ccc]</translation>
    </message>
    <message>
        <source>N&amp;umérico [nn]</source>
        <translation>N&amp;umeric [nn]</translation>
    </message>
    <message>
        <source>&amp;Data [d]</source>
        <translation>&amp;Date [d]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>Man&amp;datory</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hour [h]</translation>
    </message>
    <message>
        <source>Dec&amp;imal [f]</source>
        <translation>Dec&amp;imal [f]</translation>
    </message>
    <message>
        <source>Ch&amp;ecagem [e]</source>
        <translation>Ch&amp;eck [e]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Hidden [o]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Selection [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>P&amp;assword [s]</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Use as logout macro</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Si&amp;mulation:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>dlgManutencaoPonto</name>
    <message>
        <source>Manutenção do Ponto</source>
        <translation>Timekeeping Maintenance</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Timekeeping Maintenance</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Absence justification</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Driver Record</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Driver data</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Hiring date:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Brazilian Document</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Document Type:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Driving Licence</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Doc. Number</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Celular:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>Documento Argentino</source>
        <translation>Argentine Document</translation>
    </message>
    <message>
        <source>Número Doc. </source>
        <translation>Doc. Number </translation>
    </message>
    <message>
        <source>Motorista genérico</source>
        <translation>Generic driver</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Branch:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>&amp;Carregar Imagem</source>
        <translation>&amp;Load Picture</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Key fob:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Driver Inactivation</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Inactivate Driver</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>&amp;Show password</translation>
    </message>
</context>
<context>
    <name>dlgProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Login process</translation>
    </message>
</context>
<context>
    <name>dlgRegrasXMotGrupo</name>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Rules to Groups</translation>
    </message>
    <message>
        <source>Regra:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
</context>
<context>
    <name>dlgRegrasxMotoristas</name>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Motoristas x regras</source>
        <translation>Drivers x rules</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioAcaoEmbarcadaAvd</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de ações embarcadas AVD:</source>
        <translation>AVD embedded actions:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Current Point Group Layout Report</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Layout name:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Images Report</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Enter the desired start date</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Enter the desired end date</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Click to search</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>With images</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Click to select positions with images</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Without images</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Click to select positions without images</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Click to select camera 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Click to select camera 2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Click to select camera 3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Click to select camera 4</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Click to select all cameras</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>File List</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Next image</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Boarded Drivers Report</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Boarded drivers</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation>Generated reports</translation>
    </message>
    <message>
        <source>Relatórios "Tempo de Direção via Macro (Horas Trabalhadas)":</source>
        <translation>"Driving time via macro (hours worked)" reports:</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Sort date</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Processing date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Report name / Download</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Monthly schedule list</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório "Tempo de Direção via Macro (Horas Trabalhadas)":</source>
        <translation>Monthly schedules of the "Driving time via macro (hours worked)" report:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dlgSelecaoListWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgSelecionarVeiculos</name>
    <message>
        <source>Selecionar veículos</source>
        <translation>Select vehicles</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Ignition:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Fleet:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Vehicles:</translation>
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
        <translation>Selected vehicles:</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Disembark</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Senha não pode ser zero!</source>
        <translation>The password cannot be zero!</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Duress password:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgTextoLivreTD50</name>
    <message>
        <source>Texto Livre</source>
        <translation>Free Text</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Characters: 0</translation>
    </message>
</context>
<context>
    <name>dlgUpdatesPonto</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dados do Ponto</source>
        <translation>Entry data</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Event type:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justification:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgUploadSequenciaMacroTd50</name>
    <message>
        <source>Upload de sequência de macro</source>
        <translation>Macro sequence upload</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veículo</source>
        <translation>Vehicle data</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Odometer:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>RPM:</source>
        <translation>RPM:</translation>
    </message>
    <message>
        <source>Equip. Modelo:</source>
        <translation>Equip. Model:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Hour meter:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>Temperatura 1:</source>
        <translation>Temperature 1:</translation>
    </message>
    <message>
        <source>Temperatura 2:</source>
        <translation>Temperature 2:</translation>
    </message>
    <message>
        <source>Temperatura 3:</source>
        <translation>Temperature 3:</translation>
    </message>
    <message>
        <source>Temperatura Digital 1:</source>
        <translation>Digital Temperature 1:</translation>
    </message>
    <message>
        <source>Temperatura Digital 2:</source>
        <translation>Digital Temperature 2:</translation>
    </message>
    <message>
        <source>Temperatura Digital 3:</source>
        <translation>Digital Temperature 3:</translation>
    </message>
    <message>
        <source>Umidade Digital 1:</source>
        <translation>Digital Humidity 1:</translation>
    </message>
    <message>
        <source>Umidade Digital 2:</source>
        <translation>Digital Humidity 2:</translation>
    </message>
    <message>
        <source>Umidade Digital 3:</source>
        <translation>Digital Humidity 3:</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Panic Alert</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Panic Test</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Accessories</translation>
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
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Atuadores</source>
        <translation>Actuators</translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation>Position  data</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Town:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Street:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Nearby reference point:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Actuation Security</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Offline password</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validate counter-password</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Counter-password:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>counter-password</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validate password</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Position data</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Ref. Pt:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Requested operation</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Switch off Safe Mode for:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Requested Operation</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Actuate Output</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Counter-password</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Counter-password</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reset alarm keeping the security profile</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reset alarm clearing the security profile</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Remove security of all Inputs</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Remove security of all Outputs</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Switch off onboard action analysis</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Generate Counter-password</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Default Driver</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Show Default Driver</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Offline Password</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validate Password</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Position Data</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Town:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Switch Off Alarm</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Keeping Current Macro.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Restarting Sequencing.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Release input security</translation>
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
        <translation>Security Release Requested/Granted </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alerts (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Free text (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Module Settings</translation>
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
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Yes - FREE TEXT</translation>
    </message>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
</context>
<context>
    <name>edicaoDevolvida</name>
    <message>
        <source>O que foi digitado foi mantido: o editor abre de novo com ele.</source>
        <translation>What was typed was kept: the editor opens again with it.</translation>
    </message>
    <message>
        <source>O que foi digitado continua na lista, ainda não salvo.</source>
        <translation>What was typed stays in the list, not saved yet.</translation>
    </message>
</context>
<context>
    <name>embarcados</name>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>GrupoAreasAvd</source>
        <translation>AVDAreaGroup</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>Error receiving the area group names!</translation>
    </message>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>RISK AREA</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CONTROL AND DISTRIBUTION CENTRE (CCD)</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>CUSTOMER STOP POINT</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>CHECKPOINT</translation>
    </message>
</context>
<context>
    <name>esperaAbertura</name>
    <message>
        <source>Não foi possível carregar "%1": o servidor recusou o pedido.
%2</source>
        <translation>"%1" could not be loaded: the server refused the request.
%2</translation>
    </message>
    <message>
        <source>A lista não foi carregada.</source>
        <translation>The list was not loaded.</translation>
    </message>
    <message>
        <source>Abra a janela de novo para tentar outra vez.</source>
        <translation>Open the window again to try once more.</translation>
    </message>
    <message>
        <source>%1: o servidor recusou o pedido.</source>
        <translation>%1: the server refused the request.</translation>
    </message>
    <message>
        <source>Não foi possível carregar "%1": %2</source>
        <translation>"%1" could not be loaded: %2</translation>
    </message>
    <message>
        <source>Escolha de novo para tentar outra vez.</source>
        <translation>Choose again to try once more.</translation>
    </message>
</context>
<context>
    <name>esperaEnvio</name>
    <message>
        <source>Enviando: %p%</source>
        <translation>Sending: %p%</translation>
    </message>
    <message>
        <source>Respostas do servidor: %1 de %2</source>
        <translation>Server answers: %1 of %2</translation>
    </message>
    <message>
        <source>Elas ainda podem ser gravadas pelo servidor: verifique a lista antes de importá-las de novo.</source>
        <translation>The server may still save them: check the list before importing them again.</translation>
    </message>
</context>
<context>
    <name>esperaResposta</name>
    <message>
        <source>O servidor não respondeu em %1 segundos. Tente novamente.</source>
        <translation>The server did not answer within %1 seconds. Please try again.</translation>
    </message>
    <message>
        <source>O servidor não confirmou a operação em %1 segundos e ainda pode executá-la. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>The server did not confirm the operation within %1 seconds and may still carry it out. Check whether it was done before repeating it.</translation>
    </message>
    <message>
        <source>O servidor confirmou a operação que não havia confirmado a tempo: ela foi feita. Não é preciso repeti-la.</source>
        <translation>The server has confirmed the operation it had not confirmed in time: it was done. There is no need to repeat it.</translation>
    </message>
    <message>
        <source>"%1": a sessão terminou antes de o servidor confirmar a alteração, que pode ter sido feita. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>"%1": the session ended before the server confirmed the change, which may have been done. Check whether it was done before repeating it.</translation>
    </message>
</context>
<context>
    <name>faixasConfiguracao</name>
    <message>
        <source>Valor inválido na configuração %1/%2: "%3" (aceito de %4 a %5); usado o padrão %6.</source>
        <translation>Invalid value in setting %1/%2: "%3" (accepted from %4 to %5); the default %6 is used.</translation>
    </message>
</context>
<context>
    <name>filtroMotoristas</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Months</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Months</translation>
    </message>
    <message>
        <source>9 Meses</source>
        <translation>9 Months</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Months</translation>
    </message>
    <message>
        <source>15 Meses</source>
        <translation>15 Months</translation>
    </message>
    <message>
        <source>18 Meses</source>
        <translation>18 Months</translation>
    </message>
    <message>
        <source>21 Meses</source>
        <translation>21 Months</translation>
    </message>
    <message>
        <source>24 Meses</source>
        <translation>24 Months</translation>
    </message>
    <message>
        <source>3 anos</source>
        <translation>3 years</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 years</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 years</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>over 5 years</translation>
    </message>
</context>
<context>
    <name>frmAreaAvd</name>
    <message>
        <source>Salvar área AVD</source>
        <translation>Save AVD area</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Upper left latitude:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Upper left longitude:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Lower right latitude:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Lower right longitude:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Centre latitude:</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Centre longitude:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Width (m):</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nova area AVD</source>
        <translation>New AVD area</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Invalid latitude!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Invalid longitude!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>The name cannot be empty!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>The area must be larger than %1 m².
The area drawn has %2 m²</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>a text must be typed!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>a point-group layout must be selected!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>an item of the list must be selected!</translation>
    </message>
    <message>
        <source>Formulário de busca</source>
        <translation>Search form</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Embedded Action</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unembark</translation>
    </message>
    <message>
        <source>Lista de Ações Embarcadas:</source>
        <translation>Embedded Actions:</translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation>&amp;Action%1</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Activation time (s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There is no alert!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>Alert not selected</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>an alert must be selected!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>Action not selected</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>an action must be selected!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Ação Embarcada?</source>
        <translation>Are you sure you want to delete this Embedded Action?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>A vehicle must be selected to embark</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>an action must be selected!</translation>
    </message>
    <message>
        <source>A ação embarcada deve ser salva antes de ser embarcada.</source>
        <translation>The embedded action must be saved before it is embarked.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Are you sure you want to embark</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Are you sure you want to unembark the macro of vehicle </translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheMTC600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - AVD </source>
        <translation>AVD Embedded Actions </translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>a name must be entered for the action!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>Are you sure you want to change this embedded action?</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>Analysis items and actions must be selected to save the embedded action!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Checks whether it is inside</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Checks whether it entered</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Checks whether it left</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Checks whether it entered any point</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Checks whether it left any point</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Checks whether it is at any point</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>GPRS or satellite sending</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation>The ignition-on GPRS value must be greater than or equal to </translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation>The ignition-off GPRS value must be greater than or equal to </translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation>The ignition-on satellite value must be greater than or equal to </translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation>The ignition-off satellite value must be greater than or equal to </translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation> seconds!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>Embedded actions linked to a macro must have an activation time of 0!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There is no alert!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaMTC600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - AVD</source>
        <translation>AVD Embedded Actions</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>an embedded action must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta ação embarcada?</source>
        <translation>Are you sure you want to delete this embedded action?</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Lista de Áreas:</source>
        <translation>List of areas:</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remove from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Área?</source>
        <translation>Are you sure you want to delete this Area?</translation>
    </message>
</context>
<context>
    <name>frmCadAreaAvd</name>
    <message>
        <source>Cadastro de Áreas AVD</source>
        <translation>AVD areas</translation>
    </message>
    <message>
        <source>Lista de áreas AVD:</source>
        <translation>AVD areas:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Remove from map</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Selecione uma área AVD para editar!</source>
        <translation>Select an AVD area to edit!</translation>
    </message>
    <message>
        <source>Selecione somente uma área AVD para editar!</source>
        <translation>Select only one AVD area to edit!</translation>
    </message>
    <message>
        <source>Exibir Área AVD</source>
        <translation>Show AVD Area</translation>
    </message>
    <message>
        <source>Uma Área AVD deve ser selecionada!</source>
        <translation>An AVD area must be selected!</translation>
    </message>
    <message>
        <source>Remover área AVD</source>
        <translation>Remove AVD area</translation>
    </message>
    <message>
        <source>Uma área AVD deve ser selecionada!</source>
        <translation>An AVD area must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta(s) Área(s) AVD?</source>
        <translation>Are you sure you want to delete this/these AVD area(s)?</translation>
    </message>
</context>
<context>
    <name>frmCadAreaOnlineWebFrame</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Abrir Google Maps</source>
        <translation>Open Google Maps</translation>
    </message>
    <message>
        <source>Não foi possível abrir a página em %1.</source>
        <translation>Could not open the page at %1.</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>Absence type must be given!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>End date before start date!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Date outside the search interval!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</source>
        <translation>Do you really want to add an absence justification dated outside the selected interval?
Once it is added, search again with the interval you want to see it!</translation>
    </message>
</context>
<context>
    <name>frmCadEvento</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Alert Register</translation>
    </message>
    <message>
        <source>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</source>
        <translation>The minimum value is 120 seconds (2 minutes) for the action Position Sending Time</translation>
    </message>
    <message>
        <source>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</source>
        <translation>The minimum value is 5 minutes for the action Satellite Position Interval</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoBase</name>
    <message>
        <source>Lista de alertas:</source>
        <translation>Alert list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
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
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alerts:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Limite de %1 alertas atingido.</source>
        <translation>Limit of %1 alerts reached.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>There are too many alerts. Remove one or more alerts before saving the changes.</translation>
    </message>
    <message>
        <source>Quantidade de alertas superior a %1.</source>
        <translation>More than %1 alerts.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>There are too many alerts. Remove one or more alerts and try saving again</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>There is no alert!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de ações.Remova uma ou mais ações e tente salvar novamente</source>
        <translation>There are too many actions. Remove one or more actions and try saving again</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este alerta?</source>
        <translation>Are you sure you want to delete this alert?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione ao menos um veículo.</source>
        <translation>Select at least one vehicle.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Select an alert.</translation>
    </message>
    <message>
        <source>Quantidade de ações superior a %1.</source>
        <translation>More than %1 actions.</translation>
    </message>
    <message>
        <source>Informe o valor de "%1".</source>
        <translation>Enter the value of "%1".</translation>
    </message>
    <message>
        <source>Valor inválido para "%1": %2</source>
        <translation>Invalid value for "%1": %2</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>All Sensors</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Vehicles without the alert:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMTC600</name>
    <message>
        <source>Cadastro de Alertas - AVD</source>
        <translation>Alert Register - AVD</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMirabeckLight</name>
    <message>
        <source>Cadastro de Alertas Mirabeck Light</source>
        <translation>Mirabeck Light Alert Register</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMotos</name>
    <message>
        <source>Cadastro de Alertas Motos</source>
        <translation>Motorcycle Alert Register</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoRondavelia</name>
    <message>
        <source>Cadastro de Alertas Rondavelia</source>
        <translation>Rondavelia Alert Register</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoRvs</name>
    <message>
        <source>Cadastro de Alertas RVS/LMU-800</source>
        <translation>RVS/LMU-800 Alert Register</translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoTavrinCaminhoneiro</name>
    <message>
        <source>Cadastro de Alertas Tavrin Caminhoneiro</source>
        <translation>Tavrin Truck Driver Alert Register</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Vehicles with the alert:</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Holiday table - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>New holiday table</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Invalid Holiday column</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.</source>
        <translation>The Holiday column cannot hold more than 50 characters.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>The holiday table name must be filled in.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Invalid description</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Every holiday must have a description.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>The date of holiday %1 - %2 is invalid; correct it before continuing.</translation>
    </message>
    <message>
        <source>Os caracteres excedentes serão excluí­dos.</source>
        <translation>The extra characters will be removed.</translation>
    </message>
</context>
<context>
    <name>frmCadFrase</name>
    <message>
        <source>Frases Personalizadas</source>
        <translation>Custom Phrases</translation>
    </message>
    <message>
        <source>Lista de títulos das frases personalizadas</source>
        <translation>List of custom phrase titles</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>   Adicionar  </source>
        <translation>   Add  </translation>
    </message>
    <message>
        <source>      Editar      </source>
        <translation>      Edit      </translation>
    </message>
    <message>
        <source>      Excluir     </source>
        <translation>      Delete     </translation>
    </message>
    <message>
        <source>      Fechar     </source>
        <translation>      Close     </translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Editar Frase</source>
        <translation>Edit Phrase</translation>
    </message>
    <message>
        <source>Favor selecionar uma frase</source>
        <translation>Please select a phrase</translation>
    </message>
    <message>
        <source>Excluir Frase</source>
        <translation>Delete Phrase</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a frase, </source>
        <translation>Do you really want to delete the phrase, </translation>
    </message>
</context>
<context>
    <name>frmCadFrasePopUp</name>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Dados da Frase</source>
        <translation>Phrase Data</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>0 caracteres</source>
        <translation>0 characters</translation>
    </message>
    <message>
        <source>* limitado em 20 caracteres.</source>
        <translation>* limited to 20 characters.</translation>
    </message>
    <message>
        <source>* limitada em 100 caracteres.</source>
        <translation>* limited to 100 characters.</translation>
    </message>
    <message>
        <source>Inativar Frase</source>
        <translation>Deactivate Phrase</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 caracteres</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>Tamanho máximo do titulo: 20 caracteres.</source>
        <translation>Maximum title length: 20 characters.</translation>
    </message>
    <message>
        <source>Tamanho máximo da frase: 100 caracteres.</source>
        <translation>Maximum phrase length: 100 characters.</translation>
    </message>
    <message>
        <source>Título da frase não pode estar em branco</source>
        <translation>The phrase title cannot be blank</translation>
    </message>
    <message>
        <source>Frase não pode estar em branco.</source>
        <translation>The phrase cannot be blank.</translation>
    </message>
    <message>
        <source>Título da frase não pode ser alterado</source>
        <translation>The phrase title cannot be changed</translation>
    </message>
    <message>
        <source>Título da frase já utilizado</source>
        <translation>Phrase title already in use</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Existe um áudio pré-definido com o mesmo nome: "%1" !</source>
        <translation>There is a predefined audio with the same name: "%1" !</translation>
    </message>
    <message>
        <source>Confirma o cancelamento ? (as alterações serão perdidas)</source>
        <translation>Confirm cancelling? (the changes will be lost)</translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Driver Group Register</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>Group not selected</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>A group must be chosen to edit!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>A group must be chosen to delete!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Onboard point groups</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Send point group</translation>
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
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Onboard point groups:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Points outside the group:</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Points in the group:</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>point group</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>Put at least one point in the group!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation>Maximum number of reference points: </translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation>Remove some points.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de pontos?</source>
        <translation>Are you sure you want to delete this point group?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>A point group must be selected!</translation>
    </message>
    <message>
        <source>A&amp;lvo</source>
        <translation>&amp;Target</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasAVD</name>
    <message>
        <source>Cadastro de Grupo de áreas AVD embarcadas</source>
        <translation>Onboard AVD area groups</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from vehicle</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas AVD embarcadas:</source>
        <translation>Onboard AVD area groups:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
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
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Áreas AVD fora do grupo:</source>
        <translation>AVD areas outside the group:</translation>
    </message>
    <message>
        <source>Áreas AVD dentro do grupo:</source>
        <translation>AVD areas in the group:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>*novaAreaAVD</source>
        <translation>*newAVDArea</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de áreas AVD?</source>
        <translation>Are you sure you want to delete this AVD area group?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas AVD inválido!</source>
        <translation>Invalid AVD area group name!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área AVD no grupo!</source>
        <translation>Put at least one AVD area in the group!</translation>
    </message>
    <message>
        <source>Número máximo de áreas AVD:</source>
        <translation>Maximum number of AVD areas:</translation>
    </message>
    <message>
        <source>Remova algumas áreas AVD.</source>
        <translation>Remove some AVD areas.</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas AVD!</source>
        <translation>An AVD area group must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas AVD do grupo</source>
        <translation>Are you sure you want to embark the AVD areas of group</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on vehicle</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas AVD do veículo</source>
        <translation>Are you sure you want to remove the AVD areas from vehicle</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>A vehicle must be selected for embarking</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a desembarcação</source>
        <translation>A vehicle must be selected for the removal</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoComando</name>
    <message>
        <source>Lista de Grupo de comandos:</source>
        <translation>Command group list:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Executar o início de operação</source>
        <translation>Run the operation start</translation>
    </message>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Command Group Register</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuration:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>a command group must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este grupo de comandos?</source>
        <translation>Are you sure you want to delete this command group?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation>A vehicle must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar</source>
        <translation>Are you sure you want to apply</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on vehicle</translation>
    </message>
    <message>
        <source>A&amp;plicar</source>
        <translation>A&amp;pply</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoEdit</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Driver Group Register</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>The client must be given!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>Field cannot be blank!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>The driver group's name must be given!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Delete Driver Group</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>Are you sure you want to delete the driver group?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Holiday tables</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday table</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados "%1"?</source>
        <translation>Delete the holiday table "%1"?</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Tabela de Feriados "%1" com Sucesso!</source>
        <translation>Holiday table "%1" successfully!</translation>
    </message>
    <message>
        <source>Excluí­da</source>
        <translation>Deleted</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving Time - Rules</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Access Denied</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo 'Cliente'.</source>
        <translation>Option valid only for users of type 'Cliente'.</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Consultar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>A regra 'Padrão' não pode ser removida.</source>
        <translation>The 'Padrão' rule cannot be removed.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>The rule in force cannot be deleted!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>This journey has linked drivers, who will be moved to the DEFAULT (Law 13.103). Are you sure you want to delete this journey?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: '%1'?</source>
        <translation>Do you really want to delete the rule: '%1'?</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Remove rule</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Change rule</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: '%1'?</source>
        <translation>Do you want to make '%1' the rule in force?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Vehicle Group Register</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Linked vehicles: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation>Available vehicles: %1</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Group Register</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Type the group's name:</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Please type a name for the group.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Please type a name without special characters</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>It is over the limit of 255 letters, try again.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Please type a name.</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>The group you want to delete is used by another login; confirm the deletion?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>Are you sure you want to delete this group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation>Are you sure you want to add %1 vehicles?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation>Are you sure you want to remove %1 vehicles?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>A text must be typed to filter!</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>The justification name cannot be empty</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>Justification name already in use</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaMTC600</name>
    <message>
        <source>Recurso disponível para
classes Mirabeck.</source>
        <translation>Feature available for
Mirabeck classes.</translation>
    </message>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - AVD</source>
        <translation>AVD Embedded Action Layouts</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>New layout</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar o layout "%1"?</source>
        <translation>Are you sure you want to change the layout "%1"?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada "%1"?</source>
        <translation>Are you sure you want to delete the embedded action layout "%1"?</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>The layout must hold at least one embedded action!</translation>
    </message>
    <message>
        <source>O layout deve ser salvo antes de ser embarcado.</source>
        <translation>The layout must be saved before it is embarked.</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>Embarking an embedded action layout requires a boarded driver.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>Are you sure you want to remove this embedded action?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar "%1" no veí­culo "%2"?</source>
        <translation>Are you sure you want to embark "%1" on vehicle "%2"?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>You must select a vehicle to unembark!</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>AVL Layouts</translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>AVL layouts:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Desembarcar layout AVL</source>
        <translation>Unembark AVL layout</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacro</name>
    <message>
        <source>Inicio de viagem</source>
        <translation>Trip start</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Trip end</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Overnight stop</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Trip restart</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Macro TMCD</source>
        <translation>TMCD Macro Layout Register</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro TMCD:</source>
        <translation>TMCD macro layouts:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unembark</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Macro com nome repetido: </source>
        <translation>Macro with a repeated name: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Are you sure you want to embark</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Are you sure you want to unembark the macro from the vehicle </translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroTd50</name>
    <message>
        <source>Cadastro de Layout de Macro TD50</source>
        <translation>TD50 Macro Layouts</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Mirabeck.</source>
        <translation>Feature available for Mirabeck classes.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Invalid shortcut. Choose between 0 and 255.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar este layout?</source>
        <translation>Are you sure you want to cancel this layout?</translation>
    </message>
    <message>
        <source>É preciso alterar o layout para embarcar neste veículo novamente!</source>
        <translation>Change the layout to embark on this vehicle again!</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>A driver must be boarded to embark a macro layout.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Are you sure you want to embark</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Are you sure you want to unembark the macro from the vehicle </translation>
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
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Bloquear</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Macro TD50</source>
        <translation>TD50 Macro</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>A macro used as the next macro cannot be changed!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Type the function name. (Up to three characters)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Choose a macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Function name already used.</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation>Do you really want to delete the macro linked to the button </translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation>Could not clear the macro linked to the button </translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>Are you sure you want to remove the selected root?</translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Shortcut already used in this layout.</translation>
    </message>
    <message>
        <source>Deseja %1 o layout "%2"?
Esta ação %3 qualquer alteração no layout</source>
        <translation>Do you want to %1 the layout "%2"?
This action %3 any change to the layout</translation>
    </message>
    <message>
        <source>DESBLOQUEAR</source>
        <translation>UNLOCK</translation>
    </message>
    <message>
        <source>BLOQUEAR</source>
        <translation>LOCK</translation>
    </message>
    <message>
        <source>PERMITIRÁ</source>
        <translation>WILL ALLOW</translation>
    </message>
    <message>
        <source>IMPEDIRÁ</source>
        <translation>WILL PREVENT</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Keyboard Layouts</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Keyboard layouts:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Messages:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Fault:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Preset:</translation>
    </message>
</context>
<context>
    <name>frmCadLogin</name>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Cadastro de Logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Vehicle groups not allowed:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Allowed vehicle groups:</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Logins:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filter of vehicles not allowed</translation>
    </message>
    <message>
        <source>Filtro de veículos permitidos</source>
        <translation>Filter of allowed vehicles</translation>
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
        <translation>Vehicles not allowed:</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Allowed vehicles:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filter of vehicle groups not allowed</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filter of allowed vehicle groups</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>U&amp;pdate</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>A login must be selected!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este login?</source>
        <translation>Are you sure you want to delete this login?</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>A text must be typed to filter!</translation>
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
        <translation>Logins</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Cadastro de layout TD40</source>
        <translation>TD40 layouts</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Point groups</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Embedded actions</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Alert window</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Reference points</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Cadastro de layout TMCD</source>
        <translation>TMCD layouts</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>AVL layouts</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Command groups</translation>
    </message>
    <message>
        <source>Cadastro de macros TD50</source>
        <translation>TD50 macros</translation>
    </message>
    <message>
        <source>Cadastro de layout TD50</source>
        <translation>TD50 layouts</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Driver boarding</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada AVD</source>
        <translation>AVD embedded actions</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada AVD</source>
        <translation>AVD embedded action layouts</translation>
    </message>
    <message>
        <source>Cadastro de área AVD</source>
        <translation>AVD areas</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas AVD</source>
        <translation>AVD area groups</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Point group settings</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Point group layouts</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas AVD</source>
        <translation>AVD area group settings</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas AVD</source>
        <translation>AVD area group layouts</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Vehicle assignment</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro TD50</source>
        <translation>TD50 macro sequences</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Point sequences</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Add macro sequencing</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Delete macro sequencing</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Vehicle groups</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Spoken route guide</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Online areas</translation>
    </message>
    <message>
        <source>Bloquear/Desbloquear Layout TD50</source>
        <translation>Lock/unlock TD50 layout</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Block/unblock</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Start/end operation</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Insert note</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Switch actuator on/off</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Free text to keyboard</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position sending interval</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Request position</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Change stopped time</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Change maximum speed</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Enable/disable reference analysis</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Satellite position interval</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inhibit/release sensors</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Set hour meter</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Safe mode</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Set odometer</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Change minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>AVD audio trigger</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Set duress password</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reset alarm clearing the security profile</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reset alarm keeping the security profile</translation>
    </message>
    <message>
        <source>Cadastro de logins</source>
        <translation>Logins</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Login data</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Analysis time for satellite transmission</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation>Invalid login</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>Invalid password!</translation>
    </message>
</context>
<context>
    <name>frmCadMacroTd50</name>
    <message>
        <source>Cadastro de Macro TD50</source>
        <translation>TD50 Macros</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Delete macro</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta macro?</source>
        <translation>Are you sure you want to delete this macro?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Cadastra um motorista com base nos dados do motorista selecionado.
 Necessário vincular a um cliente diferente do motorista de origem!</source>
        <translation>Registers a driver based on the data of the selected driver.
 It must be linked to a client other than the original driver's!</translation>
    </message>
    <message>
        <source>Motorista Genérico</source>
        <translation>Generic Driver</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>Driver not selected</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>A driver must be chosen to edit!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>A driver must be chosen to duplicate!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>A driver must be chosen!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este cadastro de motorista?</source>
        <translation>Are you sure you want to delete this driver record?</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Show the driver's Password</translation>
    </message>
    <message>
        <source>O motorista </source>
        <translation>The driver </translation>
    </message>
    <message>
        <source> possui a senha </source>
        <translation> has the password </translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>List of reference points:</translation>
    </message>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Reference Points</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remove from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>Select a point to edit!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>Select only one point to edit!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este(s) ponto(s)?</source>
        <translation>Are you sure you want to delete this/these point(s)?</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>S&amp;how on map</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Lista de rotas:</source>
        <translation>List of routes:</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Sho&amp;w on map</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Remove routes from map</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Import and plot...</translation>
    </message>
    <message>
        <source> Raio: </source>
        <translation> Radius: </translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metres</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta rota?</source>
        <translation>Are you sure you want to delete this route?</translation>
    </message>
    <message>
        <source>Erro na importação</source>
        <translation>Import error</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Arquivos KML (*.kml);;Todos os Arquivos (*)</source>
        <translation>KML files (*.kml);;All files (*)</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo: %1</source>
        <translation>Error reading file: %1</translation>
    </message>
    <message>
        <source>Falha ao converter a coordenada: %1, %2</source>
        <translation>Could not convert the coordinate: %1, %2</translation>
    </message>
    <message>
        <source>Arquivo KML inválido!</source>
        <translation>Invalid KML file!</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo KML: %1</source>
        <translation>Error reading KML file: %1</translation>
    </message>
    <message>
        <source>Rota sem nenhuma coordenada.</source>
        <translation>Route has no coordinate.</translation>
    </message>
    <message>
        <source>Rota importada com sucesso!</source>
        <translation>Route imported successfully!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Radius of the routes</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>&amp;Radius of the routes</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Rota %1 sem nenhuma coordenada.</source>
        <translation>Route %1 has no coordinate.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>Information sent to the server!</translation>
    </message>
    <message>
        <source>Instruções para criar um arquivo KML no Google My Maps</source>
        <translation>How to create a KML file in Google My Maps</translation>
    </message>
    <message>
        <source>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</source>
        <translation>Google My Maps is a powerful tool for creating custom maps. Follow the steps below to create a KML file:</translation>
    </message>
    <message>
        <source>Acesse o Google My Maps em</source>
        <translation>Go to Google My Maps at</translation>
    </message>
    <message>
        <source>Logue na sua conta Google, ou crie uma caso não tenha.</source>
        <translation>Sign in to your Google account, or create one if you don't have one.</translation>
    </message>
    <message>
        <source>Clique em 'Criar um novo mapa' ou selecione um mapa existente.</source>
        <translation>Click 'Create a new map' or select an existing map.</translation>
    </message>
    <message>
        <source>Adicione a(s) rota(s) desejada(s).</source>
        <translation>Add the route(s) you want.</translation>
    </message>
    <message>
        <source>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione 'Exportar para KML/KMZ'.</source>
        <translation>In the browser, click the three vertical dots in the map's top-left corner and select 'Export to KML/KMZ'.</translation>
    </message>
    <message>
        <source>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</source>
        <translation>Select the entire map to export several routes, or select only the route you want.</translation>
    </message>
    <message>
        <source>Selecione a opção 'Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.'.</source>
        <translation>Select the option 'Export to a .KML file instead of .KMZ. Not all icons are supported.'.</translation>
    </message>
    <message>
        <source>Clique em 'Download'.</source>
        <translation>Click 'Download'.</translation>
    </message>
    <message>
        <source>Salve o arquivo KML no seu computador.</source>
        <translation>Save the KML file on your computer.</translation>
    </message>
    <message>
        <source>Seu arquivo KML agora está pronto para ser importado no NELVI.</source>
        <translation>Your KML file is now ready to be imported into NELVI.</translation>
    </message>
    <message>
        <source>Caso possua mais de uma rota, utilizar a opção 'importar várias', se não, utilizar a opção 'importar e plotar'.</source>
        <translation>If you have more than one route, use 'import several'; otherwise use 'import and plot'.</translation>
    </message>
    <message>
        <source>Criar arquivo KML</source>
        <translation>Create a KML file</translation>
    </message>
    <message>
        <source>Coordenada inválida no ponto %1: %2, %3</source>
        <translation>Invalid coordinate at point %1: %2, %3</translation>
    </message>
    <message>
        <source>Rota "%1": %2</source>
        <translation>Route "%1": %2</translation>
    </message>
    <message>
        <source>O servidor recusou %1 de %2 rotas:</source>
        <translation>The server refused %1 of %2 routes:</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 segundos: %2 de %3 rotas não foram confirmadas.</source>
        <translation>The server did not answer within %1 seconds: %2 of %3 routes were not confirmed.</translation>
    </message>
    <message>
        <source>Falha no envio das rotas: a sessão terminou antes de o servidor confirmar %1 de %2 rotas.</source>
        <translation>Sending the routes failed: the session ended before the server confirmed %1 of %2 routes.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem uma rota de %2 pontos; o máximo é %3 pontos.</source>
        <translation>The file "%1" has a route of %2 points; the maximum is %3 points.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem a rota %2 com %3 pontos; o máximo é %4 pontos.</source>
        <translation>The file "%1" has the route %2 with %3 points; the maximum is %4 points.</translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo "%1". Cada rota precisa estar em uma pasta (Folder) e ter um elemento coordinates com ao menos dois pontos (longitude,latitude).</source>
        <translation>No route found in the file "%1". Each route must be in a folder (Folder) and have a coordinates element with at least two points (longitude,latitude).</translation>
    </message>
    <message>
        <source>Importar &amp;várias...</source>
        <translation>Import &amp;several...</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>Cadastro de Rota Embarcável</source>
        <translation>Embeddable routes</translation>
    </message>
    <message>
        <source>Fil&amp;tro:</source>
        <translation>Fil&amp;ter:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Abrir &amp;mapa</source>
        <translation>Open &amp;map</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Embarcar/&amp;Desembarcar</source>
        <translation>Embark/&amp;Remove</translation>
    </message>
    <message>
        <source>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</source>
        <translation>For safety, the route's parameters and map cannot be edited.
If changes are needed,
add a new route with the settings you want.</translation>
    </message>
    <message>
        <source>Edição de Rota</source>
        <translation>Route editing</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Audible alert</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Violation report</translation>
    </message>
    <message>
        <source>&amp;Nome da rota:</source>
        <translation>Route &amp;name:</translation>
    </message>
    <message>
        <source>Ação:</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>Rota Embarcável</source>
        <translation>Embeddable route</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>MAPA</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>ROTA</source>
        <translation>ROUTE</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Reacao</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Embarque</source>
        <translation>Embarking</translation>
    </message>
    <message>
        <source>Valor(rtedisponivel) Orig.</source>
        <translation>Value(rtedisponivel) Orig.</translation>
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
        <translation>Added successfully! Do you want to draw the path?</translation>
    </message>
    <message>
        <source>Exclusão efetuada com sucesso!</source>
        <translation>Deleted successfully!</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Comando para embarque de rota enviado com sucesso!</source>
        <translation>Command to embark the route sent successfully!</translation>
    </message>
    <message>
        <source>Comando para desembarque de rota enviado com sucesso!!</source>
        <translation>Command to remove the route sent successfully!!</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Selecione uma Rota!</source>
        <translation>Select a route!</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a rota (%1) selecionada?</source>
        <translation>Do you really want to delete the selected route (%1)?</translation>
    </message>
    <message>
        <source>Confirma os dados?</source>
        <translation>Confirm the data?</translation>
    </message>
    <message>
        <source>Informe o nome da Rota!</source>
        <translation>Enter the route name!</translation>
    </message>
    <message>
        <source>Informe a Tolerância!</source>
        <translation>Enter the tolerance!</translation>
    </message>
    <message>
        <source>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</source>
        <translation>Tolerance values allowed between %1(m) and %2(m)!</translation>
    </message>
    <message>
        <source>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</source>
        <translation>Select one of the options (Blocking/Siren/Audible alert/Violation report)!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Nome %1 já utilizado!</source>
        <translation>Name %1 already used!</translation>
    </message>
    <message>
        <source>T&amp;olerância (m):</source>
        <translation>T&amp;olerance (m):</translation>
    </message>
    <message>
        <source>Deseja cadastrar o trajeto?</source>
        <translation>Do you want to draw the path?</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Tempo esgotado aguardando o serviço de rotas.</source>
        <translation>Timed out waiting for the routing service.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível abrir a página em %1.</source>
        <translation>The page at %1 could not be opened.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nenhum trajeto foi associado!</source>
        <translation>No path was associated!</translation>
    </message>
    <message>
        <source>Rotas Embarcadas</source>
        <translation>Embedded routes</translation>
    </message>
    <message>
        <source>Erro(%1), ao associar o Mapa!</source>
        <translation>Error(%1) associating the map!</translation>
    </message>
    <message>
        <source>Erro ao associar Mapa! - %1</source>
        <translation>Error associating the map! - %1</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroTd50</name>
    <message>
        <source>sequência de macro</source>
        <translation>macro sequence</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(No Description)</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>Macro sequence sent successfully!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Select a macro sequence.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Sequência de macro?</source>
        <translation>Are you sure you want to delete this macro sequence?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>A sequence must be selected!</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>Macro sequence embarked successfully!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>Macro sequence removed successfully!</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Point sequence upload</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Upload the points only.</translation>
    </message>
    <message>
        <source>* Serão processados apenas os 50 primeiros pontos do arquivo enviado.</source>
        <translation>* Only the first 50 points of the file sent will be processed.</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Point layout:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Vehicle plate:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>Reference point sequence embarked successfully!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>The selected file exceeds the maximum size of "</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>Are you sure you want to upload the file's reference points?</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embark</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</source>
        <translation>You must select a file and a vehicle to embark the point sequence!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo </source>
        <translation>Are you sure you want to upload these reference points from the file.
ATTENTION: For vehicle </translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  </source>
        <translation>Are you sure you want to embark the file's reference points on vehicle  </translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Driving Time - Rules</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>The Name field cannot be empty.</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</source>
        <translation>The total journey limit to ignore the meal stop must be greater than 00:00!</translation>
    </message>
    <message>
        <source>Limite de Troca de Turno deve ser maior que 00:00!</source>
        <translation>The Shift Change limit must be greater than 00:00!</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</source>
        <translation>The total journey limit to ignore the meal stop must be less than the Journey!</translation>
    </message>
    <message>
        <source>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</source>
        <translation>The maximum Overtime Allowed (tablet only) is 12h!</translation>
    </message>
    <message>
        <source>A regra com nome %1 já existe!</source>
        <translation>A rule named %1 already exists!</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoTMS3</name>
    <message>
        <source>Cadastro de Layout de Teclado TMS3</source>
        <translation>TMS3 Keyboard Layout Register</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Keyboard Layout List</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embark</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Layout TMS3</source>
        <translation>TMS3 Layout</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>
A alteração será válida apenas para novos embarques
</source>
        <translation>
The change will only apply to new embarks
</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>Are you sure you want to save the layout?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>An empty layout cannot be saved!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Are you sure you want to delete this Layout?</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Are you sure you want to embark the layout</translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>You must select a vehicle to remove from!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation>Are you sure you want to remove the macro from the vehicle </translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:
</source>
        <translation>The layout is embarked on the following vehicles:
</translation>
    </message>
    <message>
        <source>*Novo</source>
        <translation>*New</translation>
    </message>
    <message>
        <source>e mais 1 veículo</source>
        <translation>and 1 more vehicle</translation>
    </message>
    <message>
        <source>e mais %1 veículos</source>
        <translation>and %1 more vehicles</translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroTd50</name>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Driving Time - Macro Settings</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>Type saved successfully!</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>Cancel co&amp;mmand</translation>
    </message>
    <message>
        <source>Cancelar Comando</source>
        <translation>Cancel Command</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Sent on</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>15 minutos</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutos</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hora</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>6 horas</source>
        <translation>6 hours</translation>
    </message>
    <message>
        <source>12 horas</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>24 horas</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>Porta inválida!</source>
        <translation>Invalid port!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>The fixed port number for Google Earth must be given!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>The fixed port for Google Earth cannot be the system's connection port!</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>The Google Earth refresh interval must be at least 1 min</translation>
    </message>
    <message>
        <source>Host do proxy é obrigatório!</source>
        <translation>The proxy host is required!</translation>
    </message>
    <message>
        <source>Porta do proxy inválida!</source>
        <translation>Invalid proxy port!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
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
        <translation>Tavrin &amp;Notifications</translation>
    </message>
    <message>
        <source>Nelvi</source>
        <translation>Nelvi</translation>
    </message>
    <message>
        <source>&amp;Notificações Haverund</source>
        <translation>Haverund &amp;Notifications</translation>
    </message>
    <message>
        <source>Quilvaro</source>
        <translation>Quilvaro</translation>
    </message>
    <message>
        <source>&amp;Notificações OrlandiVex</source>
        <translation>OrlandiVex &amp;Notifications</translation>
    </message>
    <message>
        <source>Orlandivex</source>
        <translation>Orlandivex</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>No time zone was selected.</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>IP's permitidos</source>
        <translation>Allowed IPs</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Select the allowed logins</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Update allowed logins</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Updates the login(s) bound to the profile.</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>peroid</source>
        <translation>peroid</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>A profile with the same name already exists.</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>Required fields must be filled in.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? </source>
        <translation>Are you sure you want to delete this profile? </translation>
    </message>
    <message>
        <source>Todos os possíveis logins vinculados serão removidos deste Perfil.</source>
        <translation>Every login bound to it will be removed from this profile.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>Invalid IP.</translation>
    </message>
    <message>
        <source>Idioma de código %1</source>
        <translation>Language with code %1</translation>
    </message>
</context>
<context>
    <name>frmConfigurarIconeVeiculo</name>
    <message>
        <source>Amarelo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Violeta</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>an icon must be selected!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>one or more vehicles must be selected!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>icon(s) changed successfully!</translation>
    </message>
</context>
<context>
    <name>frmEditarGrupoRotograma</name>
    <message>
        <source>Adicionar ao Grupo</source>
        <translation>Add to Group</translation>
    </message>
    <message>
        <source>Lista de Pontos</source>
        <translation>List of Points</translation>
    </message>
    <message>
        <source>Lista de Áreas</source>
        <translation>List of Areas</translation>
    </message>
    <message>
        <source>Mostrar de:</source>
        <translation>Show from:</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Disponíveis</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Qtd. Vértices</source>
        <translation>No. of Vertices</translation>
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
        <translation>Selected</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Adicionar Áreas - Grupo %1</source>
        <translation>Add Areas - Group %1</translation>
    </message>
    <message>
        <source>Adicionar Pontos - Grupo %1</source>
        <translation>Add Points - Group %1</translation>
    </message>
    <message>
        <source>Áreas disponíveis</source>
        <translation>Available areas</translation>
    </message>
    <message>
        <source>Pontos disponíveis</source>
        <translation>Available points</translation>
    </message>
    <message>
        <source>Áreas selecionadas</source>
        <translation>Selected areas</translation>
    </message>
    <message>
        <source>Pontos selecionados</source>
        <translation>Selected points</translation>
    </message>
    <message>
        <source>Mostrar Áreas de:</source>
        <translation>Show Areas from:</translation>
    </message>
    <message>
        <source>Mostrar Pontos de:</source>
        <translation>Show Points from:</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Point Name</translation>
    </message>
    <message>
        <source>Selecione o Grupo</source>
        <translation>Select the Group</translation>
    </message>
    <message>
        <source>Quantidade Inválida</source>
        <translation>Invalid Quantity</translation>
    </message>
    <message>
        <source>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</source>
        <translation>The number of Points/Areas exceeds the maximum allowed in the Layout.</translation>
    </message>
    <message>
        <source>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %1 vértices do seu Layout.</source>
        <translation>The number of Vertices exceeds the maximum allowed. Please remove %1 vertices from your Layout.</translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Monthly driving-time schedule - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>New schedule</translation>
    </message>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Scheduled reports</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Journey report</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Schedule name:</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (Telemetria):</source>
        <translation>Driver group (telemetry):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Reports – Driving time (hours worked)</translation>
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
        <translation>Analytic</translation>
    </message>
    <message>
        <source>Consolidado</source>
        <translation>Consolidated</translation>
    </message>
    <message>
        <source>Analítico por Evento</source>
        <translation>Analytic by event</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>One file per driver</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Weekly detailed</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Generate with adjustments</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Report processing</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Processing day:</translation>
    </message>
    <message>
        <source>Data de processamento</source>
        <translation>Processing date</translation>
    </message>
    <message>
        <source>do próximo Relatório:</source>
        <translation>next report:</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Report processing period</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>First day of the period:</translation>
    </message>
    <message>
        <source>Inicio do período do</source>
        <translation>Start of the period of the</translation>
    </message>
    <message>
        <source>próximo relatório:</source>
        <translation>next report:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Last day of the period:</translation>
    </message>
    <message>
        <source>Fim do período do</source>
        <translation>End of the period of the</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Holiday table:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Weekly working journey:</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total hours</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Analytic report</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Optional report columns</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Total waiting</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Night hours</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Hours worked in the week</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Previous-day rest</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturna</source>
        <translation>Holidays and night rest day</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Reduced night hours</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Weekly hours driven</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Shift change</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Daytime overtime</translation>
    </message>
    <message>
        <source>Refeição não apontada</source>
        <translation>Meal not recorded</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Weekly rest</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total rest</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Night overtime</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* The columns above are shown in the report when selected. Every other column not listed among these options is always shown.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Consolidated report</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Optional information</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Signature required</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>Driver's tax number</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</source>
        <translation>While this option is ticked, the journey reports and the Analytic and Analytic by event reports carry a signature field for the drivers.</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All drivers</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Ignore holidays</translation>
    </message>
    <message>
        <source>Selecione um cliente válido.</source>
        <translation>Choose a valid customer.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Schedule name</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>The schedule name must be filled in.</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>The schedule name may hold only letters, digits, blanks or _.</translation>
    </message>
    <message>
        <source>Selecione um Cliente.</source>
        <translation>Choose a customer.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Driver group (telemetry)</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Choose a driver group.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Choose at least one kind of report.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>First day of the period</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Choose the report processing day.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Weekly working journey</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>The weekly working journey must have only one day marked as DSR.</translation>
    </message>
    <message>
        <source>Nome do Agendamento duplicado</source>
        <translation>Duplicate schedule name</translation>
    </message>
    <message>
        <source>O Nome do Agendamento já existe!</source>
        <translation>The schedule name already exists!</translation>
    </message>
    <message>
        <source>Relatório duplicado</source>
        <translation>Duplicate report</translation>
    </message>
    <message>
        <source>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</source>
        <translation>The parameters of schedule %1 are the same as those of schedule %2 for report %3.
Please change the parameters of schedule %4 to avoid duplicate data; if no change is needed, wait for the data of schedule %5 to be generated.</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Perí­odo.</source>
        <translation>Choose the first day of the period.</translation>
    </message>
    <message>
        <source>Dia Final do Perí­odo</source>
        <translation>Last day of the period</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Perí­odo.</source>
        <translation>Choose the last day of the period.</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Contracted</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Licence type</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Hiring date</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Driver type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Selecione um motorista para adicionar!</source>
        <translation>Select a driver to add!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation>Select at least one driver and one vehicle to board!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no veículo placa </source>
        <translation>Are you sure you want to board the driver(s) on the vehicle with plate </translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation>Select at least one vehicle to unboard!</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Driver Boarding</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>Filtros de Motoristas</source>
        <translation>Driver Filters</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Licence Type:</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Branch:</translation>
    </message>
    <message>
        <source>Tempo de Contratação:</source>
        <translation>Time since Hiring:</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Driver Type:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Plate Filter</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Board (Adding)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Board (Replacing)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Unboard (Selected Driver)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Unboard (All)</translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation>- Command sent successfully.</translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation>- Some drivers could not be removed because another user boarded them (See the report).</translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation>- Boarding failed for the vehicle(s) marked in red - The same login is already boarded by another user (See the report).</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Contracted</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>idMotorista</source>
        <translation>idMotorista</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Licence type</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Hiring date</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Driver type</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Branch</translation>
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
        <translation>Plate</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation>Select at least one driver and one vehicle to board!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to board the driver(s) on the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Embarque já enviado.</source>
        <translation>Boarding already sent.</translation>
    </message>
    <message>
        <source>Acompanhe a execução através do relatório de comandos!</source>
        <translation>Follow its execution in the commands report!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para desembarcar!</source>
        <translation>Select at least one driver and one vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to unboard the driver(s) from the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation>Select at least one vehicle to unboard!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Are you sure you want to unboard all the drivers from the selected vehicle(s)?</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Clear filters</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueRota</name>
    <message>
        <source>Embarque/Desembarque de Rota</source>
        <translation>Route embarking/removal</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tolerância(mts) : </source>
        <translation>Tolerance(m) : </translation>
    </message>
    <message>
        <source>Reação:</source>
        <translation>Reaction:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Audible alert</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Violation report</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>&amp;Placa:</source>
        <translation>&amp;Plate:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Fleet:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>O embarque da rota é compatível somente com equipamentos LMU4233 e MSC830</source>
        <translation>Route embarking works only with LMU4233 and MSC830 terminals</translation>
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
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Remove from vehicle</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Enviando...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embark</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from vehicle</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioTD50</name>
    <message>
        <source>O campo decimal é obrigatório, por favor preencha-o.</source>
        <translation>The decimal field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>The numeric field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>The text field is mandatory, please fill it in.</translation>
    </message>
    <message>
        <source>Enviar formulário TD50 - </source>
        <translation>Send TD50 form - </translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Filling error</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>The selection field is mandatory, please choose one of them.</translation>
    </message>
</context>
<context>
    <name>frmEnviarFormularioTMCD</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</source>
        <translation>To ask the driver to fill in the form, the check box must be ticked.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>Blank  </translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Timekeeping Maintenance</translation>
    </message>
    <message>
        <source>Não há motoristas válidos ou tipos de evento cadastrados.</source>
        <translation>There are no valid drivers or registered event types.</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
</context>
<context>
    <name>frmImpAreaInconsistencias</name>
    <message>
        <source>Linha do arquivo</source>
        <translation>File line</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Area name</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistency</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</source>
        <translation>Check the inconsistencies found and make the corrections needed before going on.</translation>
    </message>
    <message>
        <source>Inconsistências no Nome</source>
        <translation>Name inconsistencies</translation>
    </message>
    <message>
        <source>Inconsistências no Layout</source>
        <translation>Layout inconsistencies</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Nome já existente</source>
        <translation>Name already exists</translation>
    </message>
</context>
<context>
    <name>frmImpAreaModelo</name>
    <message>
        <source>Importar Áreas</source>
        <translation>Import Areas</translation>
    </message>
    <message>
        <source>Faça o download do </source>
        <translation>Download the </translation>
    </message>
    <message>
        <source>modelo de arquivo de áreas</source>
        <translation>area file template</translation>
    </message>
    <message>
        <source> para importação.</source>
        <translation> for import.</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Importar Área</source>
        <translation>&amp;Import Area</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Texto TXT (*.txt)</source>
        <translation>TXT text (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>No file selected!</translation>
    </message>
    <message>
        <source>Salvar o Modelo de Importação no arquivo</source>
        <translation>Save the Import Template to a file</translation>
    </message>
    <message>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo %1.</source>
        <translation>Could not save the file %1.</translation>
    </message>
    <message>
        <source>Arquivo salvo</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>File saved in </translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotograma</name>
    <message>
        <source>Ao Entrar</source>
        <translation>On Entering</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Stretch audio</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Playback Preview</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Dry stretch</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Stretch with rain</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Speed Limit</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Change limit after</translation>
    </message>
    <message>
        <source>(segundos dentro do grupo)</source>
        <translation>(seconds inside the group)</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On Leaving</translation>
    </message>
    <message>
        <source>Restaurar configuração padrão</source>
        <translation>Restore default configuration</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Itens de Análise Grupo %1</source>
        <translation>Analysis Items Group %1</translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotogramaVelocidadeArea</name>
    <message>
        <source>Velocidades da área</source>
        <translation>Area speeds</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>On Entering</translation>
    </message>
    <message>
        <source>No seco</source>
        <translation>Dry</translation>
    </message>
    <message>
        <source>Com chuva</source>
        <translation>In rain</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On Leaving</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nenhuma seta cadastrada</source>
        <translation>No arrow registered</translation>
    </message>
    <message>
        <source>Seta</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Descrição do audio</source>
        <translation>Audio description</translation>
    </message>
    <message>
        <source>%1 seg</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>Erro velocidade</source>
        <translation>Speed error</translation>
    </message>
    <message>
        <source>Erro tempo de espera</source>
        <translation>Waiting time error</translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasAvd</name>
    <message>
        <source>Layout de Áreas AVD</source>
        <translation>AVD area layouts</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas AVD:</source>
        <translation>AVD area layouts:</translation>
    </message>
    <message>
        <source>Adicionar Área AVD</source>
        <translation>Add AVD Area</translation>
    </message>
    <message>
        <source>Copiar áreas AVD do grupo</source>
        <translation>Copy the group's AVD areas</translation>
    </message>
    <message>
        <source>Excluir Áreas AVD Selecionadas</source>
        <translation>Delete Selected AVD Areas</translation>
    </message>
    <message>
        <source>Lista de áreas AVD</source>
        <translation>AVD areas</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos uma área AVD antes de salvar!</source>
        <translation>Please select at least one AVD area before saving!</translation>
    </message>
    <message>
        <source>A área avd %1 já foi encontrada na lista %2!
 Você deseja manter a área avd no grupo ou mover para um novo grupo?</source>
        <translation>The AVD area %1 was already found in list %2!
 Do you want to keep the AVD area in that group or move it to the new group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas AVD "%1"no veí­culo %2?</source>
        <translation>Are you sure you want to embark the AVD area group layout "%1" on vehicle %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos "ÁREA DE RISCO" e "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"</source>
        <translation>

Note: only the groups "RISK AREA" and "CONTROL AND DISTRIBUTION CENTRE (CCD)" will be embarked on this vehicle</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas AVD do veí­culo %1?</source>
        <translation>Are you sure you want to remove the AVD area group layout from vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualTMS3</name>
    <message>
        <source>Layout Atual TMS3 </source>
        <translation>Current TMS3 Layout </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>Layout: </translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Texto da Macro</source>
        <translation>Macro Text</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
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
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executed on %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Embark/unembark failed. Please carry out the operation again.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data available on the status of the last embark</translation>
    </message>
    <message>
        <source>Item não selecionado</source>
        <translation>Item not selected</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>an item of the list must be selected!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Point layouts</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Layouts:</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Add Point</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copy the group's points</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Delete Selected Points</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Error receiving the group names!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>Please select at least one point before saving!</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>Point %1 is already in list %2!
Do you want to keep the point in that group or move it to the new group?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos "%1" no veí­culo %2?</source>
        <translation>Are you sure you want to embark the point group layout "%1" on vehicle %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos "PONTO PARADA NO CLIENTE" e "PONTO DE CHECAGEM" 
Não serão embarcados os demais pontos.</source>
        <translation>

Note: only the groups "CUSTOMER STOP POINT" and "CHECKPOINT" will be embarked on this vehicle
The other points will not be embarked.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</source>
        <translation>Are you sure you want to remove the point group layout from vehicle %1?</translation>
    </message>
</context>
<context>
    <name>frmListaAusencia</name>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Search address</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;Show on map</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Erro na consulta</source>
        <translation>Search error</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>The State and City fields are required!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Vehicle assignment log</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada AVD</source>
        <translation>Log of errors embarking AVD embedded actions</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>GPRS and satellite command expiry log</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log of condition and action restriction settings of alerts and embedded actions</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Vehicle group assignment log</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Veículo:</source>
        <translation>Vehicle:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada AVD:</source>
        <translation>AVD embedded action:</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>The start date must be earlier than the end date!</translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro TMCD</source>
        <translation>TMCD Macro Register</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>The maximum size of the macro is </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> characters. This macro has </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> characters.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>The macro cannot be blank!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Maximum number of lines: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>Line </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> exceeds the number of columns. Maximum: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Malformed field on line </translation>
    </message>
    <message>
        <source>. Faltando caracter ']' </source>
        <translation>. Missing character ']' </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
</context>
<context>
    <name>frmMacroTd50</name>
    <message>
        <source>Cadastro de Macro TD50</source>
        <translation>TD50 Macros</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>Are you sure you want to turn this macro into a logout macro?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source> campos excedido!</source>
        <translation> fields exceeded!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</source>
        <translation>Maximum number of lines: %1.
The macro now has %2 lines</translation>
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
        <translation>user</translation>
    </message>
    <message>
        <source>Nelvi</source>
        <translation>Nelvi</translation>
    </message>
    <message>
        <source>Mensagens do sistema</source>
        <translation>System messages</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>System start</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Show Columns</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Alert Summary</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Message Summary</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Macro Summary</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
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
        <translation>Log in to the system</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Exit the system</translation>
    </message>
    <message>
        <source>&amp;Janela de mapa</source>
        <translation>&amp;Map window</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Janela do mapa</source>
        <translation>&amp;Map window</translation>
    </message>
    <message>
        <source>&amp;Configurar sistema</source>
        <translation>&amp;Configure system</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Configurações do sistema</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>&amp;Configurar ícone veículo</source>
        <translation>&amp;Configure vehicle icon</translation>
    </message>
    <message>
        <source>Configurações do ícone do veículo</source>
        <translation>Vehicle icon settings</translation>
    </message>
    <message>
        <source>&amp;Ver veículos no Google Earth</source>
        <translation>&amp;View vehicles in Google Earth</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veículos no Google Earth</source>
        <translation>Show vehicles in Google Earth</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Manual do usuário NELVI</source>
        <translation>NELVI user manual</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Sobre o NELVI</source>
        <translation>About NELVI</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>About the Qt library</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>File toolbar</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>View toolbar</translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation>&amp;Summaries</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Summaries toolbar</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Tools toolbar</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Filter toolbar</translation>
    </message>
    <message>
        <source>&amp;Filtro de Colunas</source>
        <translation>&amp;Column Filter</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Column Filter toolbar</translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Messages window</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columns</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Columns window</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>&amp;Monitor map</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Monitor map window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation>&amp;Alert Summary</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Alert summary window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>&amp;Message Summary</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Message summary window</translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation>&amp;Macro Summary</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Macro summary window</translation>
    </message>
    <message>
        <source>&amp;Notificações Tavrin</source>
        <translation>&amp;Tavrin Notifications</translation>
    </message>
    <message>
        <source>&amp;Vínculo Motoristas Grupo</source>
        <translation>&amp;Driver Group Link</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Window to link drivers to a driver group</translation>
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
        <translation>Login register window</translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation>&amp;Change password</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Window to change the logged-in user's password</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>Re&amp;gisters</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Reports</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Online Chat</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Summaries</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Mostrar tudo</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>Are you sure you want to cancel the login?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>Are you sure you want to log off?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Log off</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Configuration Mode</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Configuration mode on: positions are not updated in this mode, and the features are limited to registers and settings.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Logging in to the system</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Haverund.</source>
        <translation>Your version is out of date. Please update the application through Haverund's official channels.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Login refused</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Server not found. Please check the server and the port.</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Connection refused by the server. Check that the server name and port are correct.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation>The following error occurred: </translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Connection failure.</translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Connection failure</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Failure on the second connection.</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Logged in successfully</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelled</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>language and time zone</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>time zone</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>To apply the %0 settings the system must be restarted.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Your user already has a %0 setting; to apply it the system must be restarted.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>Would you like to restart now?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>Are you sure you want to exit the system?</translation>
    </message>
    <message>
        <source>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</source>
        <translation>To apply the new proxy settings you must log in again.</translation>
    </message>
    <message>
        <source>Deseja fazer logoff agora?</source>
        <translation>Do you want to log off now?</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Panic</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Macro TD40</source>
        <translation>TD40 macro</translation>
    </message>
    <message>
        <source>Macro TMCD</source>
        <translation>TMCD macro</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Alarme:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>&amp;Alertas</source>
        <translation>&amp;Alerts</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas</source>
        <translation>Window for alerts</translation>
    </message>
    <message>
        <source>&amp;Alertas AVD</source>
        <translation>&amp;AVD Alerts</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas AVD</source>
        <translation>Window for AVD alerts</translation>
    </message>
    <message>
        <source>&amp;Alertas RVS/LMU-800</source>
        <translation>&amp;RVS/LMU-800 Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas RVS/LMU-800</source>
        <translation>Window for RVS/LMU-800 alerts</translation>
    </message>
    <message>
        <source>&amp;Alertas Motos</source>
        <translation>&amp;Motorcycle Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Motos</source>
        <translation>Window for motorcycle alerts</translation>
    </message>
    <message>
        <source>&amp;Alertas Rondavelia</source>
        <translation>&amp;Rondavelia Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Rondavelia</source>
        <translation>Window for Rondavelia alerts</translation>
    </message>
    <message>
        <source>&amp;Alertas Mirabeck Light</source>
        <translation>&amp;Mirabeck Light Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Mirabeck Light</source>
        <translation>Window for Mirabeck Light alerts</translation>
    </message>
    <message>
        <source>&amp;Alertas Tavrin Caminhoneiro</source>
        <translation>&amp;Tavrin Truck Driver Alerts</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Tavrin Caminhoneiro</source>
        <translation>Window for Tavrin truck driver alerts</translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado TD40</source>
        <translation>TD40 Keyboard &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Window for keyboard layouts</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TMCD</source>
        <translation>TMCD Macro &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros TMCD</source>
        <translation>Window for TMCD macro layouts</translation>
    </message>
    <message>
        <source>&amp;Layout AVL</source>
        <translation>&amp;AVL Layout</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Janela para cadastro layout AVL</source>
        <translation>Window for AVL layouts</translation>
    </message>
    <message>
        <source>&amp;Macros TD50</source>
        <translation>TD50 &amp;Macros</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Janela para cadastro de macros TD50</source>
        <translation>Window for TD50 macros</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TD50</source>
        <translation>TD50 Macro &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro TD50</source>
        <translation>Window for TD50 macro layouts</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TMS3</source>
        <translation>TMS3 Macro &amp;Layout</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado TM1</source>
        <translation>Window for TM1 keyboard layouts</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro TD50/TavMDT</source>
        <translation>TD50/TavMDT Macro &amp;Sequence</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro TD50</source>
        <translation>Window to upload TD50 macro sequences</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;Embedded Action</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Window for embedded actions</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada AVD</source>
        <translation>AVD &amp;Embedded Action</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada TD50</source>
        <translation>Window for TD50 embedded actions</translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada AVD</source>
        <translation>AVD Embedded Action &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada TD50</source>
        <translation>Window for TD50 embedded action layouts</translation>
    </message>
    <message>
        <source>&amp;Grupo de comandos</source>
        <translation>&amp;Command Group</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Grupo de pontos embarcados</source>
        <translation>&amp;On-board Point Group</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Window for on-board point groups</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de Pontos</source>
        <translation>&amp;Point Group Settings</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Window for point group settings</translation>
    </message>
    <message>
        <source>&amp;Layout de Pontos</source>
        <translation>Point &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Window for point layouts</translation>
    </message>
    <message>
        <source>&amp;Grupo de áreas AVD embarcadas</source>
        <translation>&amp;On-board AVD Area Group</translation>
    </message>
    <message>
        <source>Ctrl+Shift+6</source>
        <translation>Ctrl+Shift+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de áreas AVD embarcadas</source>
        <translation>Window for on-board AVD area groups</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de áreas AVD</source>
        <translation>AVD &amp;Area Group Settings</translation>
    </message>
    <message>
        <source>Ctrl+alt+0</source>
        <translation>Ctrl+alt+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas AVD</source>
        <translation>Window for AVD area group settings</translation>
    </message>
    <message>
        <source>&amp;Layout de Áreas AVD</source>
        <translation>AVD Area &amp;Layout</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas AVD</source>
        <translation>Window for AVD area layouts</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>&amp;Upload Reference Points</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Window to upload reference points</translation>
    </message>
    <message>
        <source>&amp;Rota Embarcável</source>
        <translation>&amp;Embeddable Route</translation>
    </message>
    <message>
        <source>&amp;Desenhar Área Online</source>
        <translation>&amp;Draw Online Area</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>&amp;Spoken Route Guide</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Custom Phrases</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>&amp;Driver</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Window for drivers</translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation>&amp;Driver Group</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Window for driver groups</translation>
    </message>
    <message>
        <source>&amp;Embarque de Motoristas</source>
        <translation>&amp;Driver Boarding</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Window for boarding drivers</translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation>&amp;Vehicle Groups</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Window for vehicle groups</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro</source>
        <translation>&amp;Macro Settings</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro TD50</source>
        <translation>Window for driving time settings - TD50 macro</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Rules to Groups</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>&amp;Monthly Schedule</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Window to manage the driving time report schedules</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation>&amp;Holidays</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Generated Reports</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justifications</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Timekeeping Maintenance</translation>
    </message>
    <message>
        <source>De associação de Grupos de veículos</source>
        <translation>Of vehicle group association</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veículos</source>
        <translation>Window for the vehicle group association log</translation>
    </message>
    <message>
        <source>De associação de veículos</source>
        <translation>Of vehicle association</translation>
    </message>
    <message>
        <source>Janela para log de associação de veículos</source>
        <translation>Window for the vehicle association log</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada AVD</source>
        <translation>Of errors embarking AVD embedded actions</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada AVD</source>
        <translation>Window for the log of errors embarking AVD embedded actions</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>Of GPRS and satellite command expiry time</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Window for the log of GPRS and satellite command expiry time</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Of condition and action restriction settings of alerts and embedded actions</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Window for the log of condition and action restriction settings of alerts and embedded actions</translation>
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
        <translation>&amp;Working Hours</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Administração</source>
        <translation>&amp;Administration</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Function unavailable for managing companies</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sobre o Orlandivex</source>
        <translation>About Orlandivex</translation>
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
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>Manual do usuário do NELVI</source>
        <translation>NELVI user manual</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href="https://localhost/manual/nelvi.pdf"&gt;https://localhost/manual/nelvi.pdf&lt;/a&gt;</source>
        <translation>You can download the user manual at the following address:&lt;br&gt;&lt;a href="https://localhost/manual/nelvi.pdf"&gt;https://localhost/manual/nelvi.pdf&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Orlandivex em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Dear customer, you can change the look of your system to the Orlandivex style in: &lt;b&gt;Tools &gt; Configure System &gt; General Tab &gt; Appearance option&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Command refused by the server:</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Command failed:</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Command accepted by the server:</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation>Customer record updated:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Customer record removed</translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation>New Occurrence</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation>Occurrence update</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Unknown alert</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>New Alert:</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Error opening the temporary connection. Please try again!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video unavailable.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Drivers x rules</translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation>Absence Justifications</translation>
    </message>
    <message>
        <source>Layout TD50</source>
        <translation>TD50 Layout</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout on board:</translation>
    </message>
    <message>
        <source>Layout TMCD</source>
        <translation>TMCD layout</translation>
    </message>
    <message>
        <source>Nenhum layout TMCD embarcado no veículo %1.</source>
        <translation>No TMCD layout embarked on vehicle %1.</translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation>Embarked layout</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Open form</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>AVL Layout</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veículo %1.</source>
        <translation>No AVL layout on board vehicle %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veículo</source>
        <translation>&amp;Send to vehicle</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo: %1</source>
        <translation>The file could not be opened: %1</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Não foi possível salvar as configurações em %1.</source>
        <translation>The settings could not be saved to %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o log de desconexão:</source>
        <translation>The disconnection log could not be written:</translation>
    </message>
    <message>
        <source>Nenhum layout TD50 embarcado no veículo </source>
        <translation>No TD50 layout on board vehicle </translation>
    </message>
    <message>
        <source>Nenhum programa deste computador abre arquivos .kml. Instale o Google Earth para ver nele os veículos: o arquivo %1 já está pronto.</source>
        <translation>No program on this computer opens .kml files. Install Google Earth to see the vehicles in it: the file %1 is ready.</translation>
    </message>
    <message>
        <source>Login interrompido</source>
        <translation>Login interrupted</translation>
    </message>
    <message>
        <source>O login parou em "%1": %2</source>
        <translation>The login stopped at "%1": %2</translation>
    </message>
    <message>
        <source>a conexão com o servidor caiu antes da resposta.</source>
        <translation>the connection to the server dropped before the answer.</translation>
    </message>
    <message>
        <source>Abrindo os veículos no Google Earth...</source>
        <translation>Opening the vehicles in Google Earth...</translation>
    </message>
    <message>
        <source>Veículos abertos no Google Earth.</source>
        <translation>Vehicles opened in Google Earth.</translation>
    </message>
    <message>
        <source>Resposta do servidor que não pôde ser lida:</source>
        <translation>Server answer that could not be read:</translation>
    </message>
    <message>
        <source>Comando não confirmado pelo servidor:</source>
        <translation>Command not confirmed by the server:</translation>
    </message>
    <message>
        <source>Comando sem resposta do servidor:</source>
        <translation>Command not answered by the server:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veí­culos</source>
        <translation>Vehicle record removed</translation>
    </message>
    <message>
        <source>Concluí­do</source>
        <translation>Concluded</translation>
    </message>
</context>
<context>
    <name>frmManutencaoPonto</name>
    <message>
        <source> de </source>
        <translation> from </translation>
    </message>
    <message>
        <source>Data e Hora</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Event Type</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Start of Trip</translation>
    </message>
    <message>
        <source>O motorista "%1" não possui macros no período informado</source>
        <translation>The driver "%1" has no macros in the given period</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Add Entry</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Please select a justification</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Edit Entry</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Delete Entry</translation>
    </message>
    <message>
        <source>Perí­odo: </source>
        <translation>Period: </translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Contracted</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>A generic driver is already registered - %1</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Driver Register</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>Do you really want to inactivate this driver?</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Open photo file</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Images (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Error loading photo</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Format not recognised</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>The largest photo size is 320 X 200</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Largest password value: 65,535</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>Field cannot be empty</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>The driver's name must be given!</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>The branch must be given!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Login must be given</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>Field cannot be empty or 0!</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>The password must be given!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>The confirmation password differs from the password given!</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>The employee type must be given!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>The country must be given!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>The document type must be given!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>The document number must be given!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Invalid document</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>The document number must be given correctly!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Field must be selected</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>The CNH category must be given!</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>The CNH expiry must be given!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>The driving licence category must be given!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>The driving licence expiry must be given!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>The telephone number must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>The mobile number must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Driver check failed</translation>
    </message>
    <message>
        <source>CPF Inválido</source>
        <translation>Invalid CPF</translation>
    </message>
    <message>
        <source>O %1 e o %2 já estão em uso pelo motorista %3</source>
        <translation>The %1 and the %2 are already used by the driver %3</translation>
    </message>
    <message>
        <source>O %1 já está em uso pelo motorista %2</source>
        <translation>The %1 is already used by the driver %2</translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>ATENÇÃO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Group(s) not embarked :</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Vehicle(s) without compatible equipment :</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>The group was not embarked on the listed vehicles because its settings are not compatible with the installed equipment.</translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation>The layout has in total</translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>groups, but the groups below were not embarked on the listed vehicles because their settings are not compatible with the installed equipment.</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Command Sent</translation>
    </message>
</context>
<context>
    <name>frmNotificacaoTavrin</name>
    <message>
        <source>Notificações</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>frmPontoReferencia</name>
    <message>
        <source>Salvar ponto de referência</source>
        <translation>Save reference point</translation>
    </message>
    <message>
        <source>&amp;Embarcável</source>
        <translation>&amp;Embeddable</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Lat Central (-90/90):</source>
        <translation>Centre Lat (-90/90):</translation>
    </message>
    <message>
        <source>Long Central (-180/180):</source>
        <translation>Centre Long (-180/180):</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>Largura (m): </source>
        <translation>Width (m): </translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Top-left latitude:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Top-left longitude:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Bottom-right latitude:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Bottom-right longitude:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>* Funcionalidade específica para equipamentos da classe Carga/Mirabecksat</source>
        <translation>* Feature specific to equipment of the Carga/Mirabecksat class</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>There is no action!</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Invalid latitude!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Invalid longitude!</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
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
        <translation>Rules to Groups</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>frmRegrasxMotoristas</name>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver Group</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Rule</translation>
    </message>
</context>
<context>
    <name>frmRelAlteracoes</name>
    <message>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Criação de layout</source>
        <translation>Layout creation</translation>
    </message>
    <message>
        <source>Edição do nome de layout</source>
        <translation>Layout name edit</translation>
    </message>
    <message>
        <source>Exclusão de layout</source>
        <translation>Layout deletion</translation>
    </message>
    <message>
        <source>Criação de grupo</source>
        <translation>Group creation</translation>
    </message>
    <message>
        <source>Edição do nome do grupo</source>
        <translation>Group name edit</translation>
    </message>
    <message>
        <source>Exclusão de grupo</source>
        <translation>Group deletion</translation>
    </message>
    <message>
        <source>Vincular área</source>
        <translation>Link area</translation>
    </message>
    <message>
        <source>Desvincular área</source>
        <translation>Unlink area</translation>
    </message>
    <message>
        <source>Vincular ponto</source>
        <translation>Link point</translation>
    </message>
    <message>
        <source>Desvincular ponto</source>
        <translation>Unlink point</translation>
    </message>
    <message>
        <source>Edição de ações embarcadas</source>
        <translation>Embedded actions edit</translation>
    </message>
    <message>
        <source>Criação de área</source>
        <translation>Area creation</translation>
    </message>
    <message>
        <source>Edição de área</source>
        <translation>Area edit</translation>
    </message>
    <message>
        <source>Exclusão de área</source>
        <translation>Area deletion</translation>
    </message>
    <message>
        <source>Criação de setas</source>
        <translation>Arrow creation</translation>
    </message>
    <message>
        <source>Edição de setas</source>
        <translation>Arrow edit</translation>
    </message>
    <message>
        <source>Exclusão de setas</source>
        <translation>Arrow deletion</translation>
    </message>
</context>
<context>
    <name>frmRelEmbarqueRotograma</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Placas</source>
        <translation>Plates</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Salvar PDF</source>
        <translation>&amp;Save PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Severe error</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar </source>
        <translation>Memory allocation error. Trying to load </translation>
    </message>
    <message>
        <source>bytes.</source>
        <translation>bytes.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Relatório sem conteúdo para impressão.</source>
        <translation>Report without content to print.</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Save report as PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>File saved in </translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF no local selecionado.</source>
        <translation>The PDF could not be created in the chosen location.</translation>
    </message>
    <message>
        <source>O relatório não foi carregado.</source>
        <translation>The report was not loaded.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Ask for it again to try once more.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaAvd</name>
    <message>
        <source>Relatório de Ações Embarcadas - AVD</source>
        <translation>AVD Embedded Actions Report</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executed on %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Embark/unembark failed. Please carry out the operation again.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data available on the status of the last embark</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada AVD</source>
        <translation>AVD embedded action report</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>an embedded action must be selected.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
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
        <translation>Point Name</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Group Name</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Active sensors</translation>
    </message>
    <message>
        <source>Relatório de imagens - </source>
        <translation>Images report - </translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>The end date cannot be earlier than or equal to the start date.
Please try again!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation>Are you sure you want to run this search
Start Date: </translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation>
End Date: </translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation>
Quantity: </translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Image Search</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Request Image</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>Are you sure you want to request this image?</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Cannot save to </translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponível no servidor.</source>
        <translation>The image was requested but is not yet available on the server.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>Image requested!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Unknown response. Please try again!</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Request response</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Search response</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>There are no records in the searched period.
Please try again!</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>ACESSÓRIOS:</source>
        <translation>ACCESSORIES:</translation>
    </message>
    <message>
        <source>SENSORES:</source>
        <translation>SENSORS:</translation>
    </message>
    <message>
        <source>ATUADORES</source>
        <translation>ACTUATORS</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Position Date</translation>
    </message>
    <message>
        <source>Sensores Ativados</source>
        <translation>Active Sensors</translation>
    </message>
    <message>
        <source>Atuadores Ativados</source>
        <translation>Active Actuators</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Ponto de Referencia</source>
        <translation>Reference Point</translation>
    </message>
    <message>
        <source>	Imagem não disponível no servidor!
	Para ter acesso à imagem, clique no botão "Requisitar Imagem"!</source>
        <translation>	Image not available on the server!
	To get the image, click the "Request Image" button!</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Embarcado por</source>
        <translation>Boarded by</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Boarding/unboarding failed. Please carry out the operation again.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executed at %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pending since %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>No data is available about the state of the last boarding</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Gerenciadora</source>
        <translation>Managing company</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Drivers on board</translation>
    </message>
    <message>
        <source>Motoristas embarcados no veí­culo</source>
        <translation>Drivers boarded on the vehicle</translation>
    </message>
</context>
<context>
    <name>frmRelatorioPosicoes</name>
    <message>
        <source>&amp;Mapa</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Positions Report</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>O relatório não foi carregado.</source>
        <translation>The report was not loaded.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Ask for it again to try once more.</translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Agendado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>No data in the period</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All drivers</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Endereço de download inválido.</source>
        <translation>Invalid download address.</translation>
    </message>
</context>
<context>
    <name>frmRotinasAgendadas</name>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Driver group</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Schedule name</translation>
    </message>
    <message>
        <source>De %1 até %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>All drivers</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation>Delete the schedule: </translation>
    </message>
    <message>
        <source>Adicionado</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Updated</translation>
    </message>
    <message>
        <source>Agendamento %1 com Sucesso!</source>
        <translation>Schedule %1 successfully!</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Excluí­do</source>
        <translation>Deleted</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Rotograma Falado</source>
        <translation>Spoken Route Guide</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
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
        <translation>Add</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embark</translation>
    </message>
    <message>
        <source>Embarcar layout de rotograma.</source>
        <translation>Embark route guide layout.</translation>
    </message>
    <message>
        <source>mensagem de erro</source>
        <translation>error message</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Editar Pontos/Áreas</source>
        <translation>Edit Points/Areas</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Rename Group</translation>
    </message>
    <message>
        <source>Excluir Grupo</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>Velocidade em área</source>
        <translation>Speed in area</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Botão para visualizar um &lt;span style=" font-style:italic;"&gt;preview&lt;/span&gt; da tela de desenho de áreas. Neste preview só é permitida a consulta ao desenho da área, caso deseje alterar ou excluir a área, selecione no menu de cadastro a tela Editar Area Online.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Button to view a &lt;span style=" font-style:italic;"&gt;preview&lt;/span&gt; of the area drawing screen. This preview only lets you look at the area; to change or delete it, choose the Edit Online Area screen in the register menu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ações Embarcadas:</source>
        <translation>Embedded Actions:</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>On Entering</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Speed Limit</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Dry stretch</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Stretch with rain</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Change limit after</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Communication with driver</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Stretch audio</translation>
    </message>
    <message>
        <source>Áudio limite velocidade</source>
        <translation>Speed limit audio</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>On Leaving</translation>
    </message>
    <message>
        <source>Trecho com Chuva</source>
        <translation>Stretch with Rain</translation>
    </message>
    <message>
        <source>Restaurar configuração</source>
        <translation>Restore configuration</translation>
    </message>
    <message>
        <source>Editar Ações</source>
        <translation>Edit Actions</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( ROAD DIRECTION )</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Não foi possível carregar o Rotograma Falado: o servidor não respondeu.</source>
        <translation>The Spoken Route Guide could not be loaded: the server did not answer.</translation>
    </message>
    <message>
        <source>Limite de vértices atingido. Favor reduzir %1 vértices do Layout</source>
        <translation>Vertex limit reached. Please remove %1 vertices from the Layout</translation>
    </message>
    <message>
        <source>Nome já cadastrado</source>
        <translation>Name already registered</translation>
    </message>
    <message>
        <source>Nome de Layout de Rotograma Falado já cadastrado.</source>
        <translation>Spoken Route Guide Layout name already registered.</translation>
    </message>
    <message>
        <source>Cadastrar Layout Rotograma Falado</source>
        <translation>Register Spoken Route Guide Layout</translation>
    </message>
    <message>
        <source>Digite o nome do novo Layout:</source>
        <translation>Type the name of the new Layout:</translation>
    </message>
    <message>
        <source>Renomear Layout Rotograma Falado</source>
        <translation>Rename Spoken Route Guide Layout</translation>
    </message>
    <message>
        <source>Digite o novo nome do Layout:</source>
        <translation>Type the new name of the Layout:</translation>
    </message>
    <message>
        <source>Excluir Layout Rotograma Falado</source>
        <translation>Delete Spoken Route Guide Layout</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o Layout %1?</source>
        <translation>Do you really want to delete the Layout %1?</translation>
    </message>
    <message>
        <source>%1 (%2 %3) %4</source>
        <translation>%1 (%2 %3) %4</translation>
    </message>
    <message>
        <source>vértices</source>
        <translation>vertices</translation>
    </message>
    <message>
        <source>( SENTIDO DA VIA )</source>
        <translation>( ROAD DIRECTION )</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>Nome de Grupo já cadastrado para o Layout</source>
        <translation>Group name already registered for the Layout</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Número maximo de grupos permitidos atingido. <byte value="xd" />
Não é possivel cadastrar novos Grupos.</source>
        <translation>Maximum number of groups allowed reached. 
New Groups cannot be registered.</translation>
    </message>
    <message>
        <source>Digite o nome do novo Grupo:</source>
        <translation>Type the name of the new Group:</translation>
    </message>
    <message>
        <source>Digite o novo nome do Grupo:</source>
        <translation>Type the new name of the Group:</translation>
    </message>
    <message>
        <source>Excluir Grupo Rotograma Falado</source>
        <translation>Delete Spoken Route Guide Group</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo %1?</source>
        <translation>Are you sure you want to delete the Group %1?</translation>
    </message>
    <message>
        <source>NÃO SERÁ ALTERADO</source>
        <translation>WILL NOT BE CHANGED</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>PADRÃO</source>
        <translation>DEFAULT</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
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
        <translation>OFF</translation>
    </message>
    <message>
        <source>LIGADO</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Layout de Rotograma Falado</source>
        <translation>Spoken Route Guide Layout</translation>
    </message>
    <message>
        <source>Layout de rotograma não pode ter grupo vazio!
Verificar e realizar um novo embarque!</source>
        <translation>A route guide layout cannot have an empty group!
Check it and embark again!</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Command Sent</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>Command to remove the Spoken Route Guide Layout sent!</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>Command to embark the Spoken Route Guide Layout sent!</translation>
    </message>
    <message>
        <source>Favor selecionar uma área com setas</source>
        <translation>Please select an area with arrows</translation>
    </message>
    <message>
        <source>O item selecionado é um ponto e não uma área!</source>
        <translation>The selected item is a point, not an area!</translation>
    </message>
    <message>
        <source>Erro zero setas</source>
        <translation>Error: no arrows</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Clear search</translation>
    </message>
</context>
<context>
    <name>frmSelecionarVeiculos</name>
    <message>
        <source>Embarque de </source>
        <translation>Embarking </translation>
    </message>
    <message>
        <source>O comando para embarque expira após o prazo configurado no sistema (caminho: </source>
        <translation>The embark command expires after the period set in the system (path: </translation>
    </message>
    <message>
        <source> Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation> Configure system &gt; Commands). &lt;br&gt;If the vehicle does not run it within this period, it must be sent again.&lt;br&gt;&lt;br&gt;Are you sure you want to embark %1 on the selected vehicles?</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation>At least one vehicle must be selected for embarking!</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation>At least one vehicle must be selected for disembarking!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation>Are you sure you want to disembark %1 from the selected vehicles?</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>C&amp;urrent password:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;New password:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repeat the new password:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>De </source>
        <translation>From </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source> caracteres</source>
        <translation> characters</translation>
    </message>
    <message>
        <source>A senha atual não confere!</source>
        <translation>The current password does not match!</translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation>The new password has fewer than </translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation> characters!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>The new password does not match the repeated new password!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Error changing the password</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>You must enter a duress password!</translation>
    </message>
    <message>
        <source>Senha de coação não pode ser zero!</source>
        <translation>The duress password cannot be zero!</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa </source>
        <translation>Do you really want to set the duress password of the vehicle with plate </translation>
    </message>
</context>
<context>
    <name>frmTextoLivreTD50</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>The message may have at most 23 lines.
It now has %1.
Please try again!</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>Limit of %1 characters exceeded!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</source>
        <translation>The message may have at most %1 characters.
It now has %2.
Please try again!</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
</context>
<context>
    <name>frmUpdatesPonto</name>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>Plate must be given!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>Event type must be given!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>Justification must be given!</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Existe um evento nesta data e hora</source>
        <translation>There is an event at this date and time</translation>
    </message>
    <message>
        <source>Já existe um evento nesta data e hora: </source>
        <translation>There is already an event at this date and time: </translation>
    </message>
    <message>
        <source>. Por favor, escolha outro horário.</source>
        <translation>. Please choose another time.</translation>
    </message>
    <message>
        <source>Evento duplicado</source>
        <translation>Duplicate event</translation>
    </message>
    <message>
        <source>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</source>
        <translation>The same timekeeping mark cannot be recorded twice in a row. Please check and try again.</translation>
    </message>
    <message>
        <source>Data anterior a instalação do veículo</source>
        <translation>Date before the vehicle was installed</translation>
    </message>
    <message>
        <source>A data deve ser posterior a instalação do veículo! Veículo cadastrado em </source>
        <translation>The date must be after the vehicle was installed! Vehicle registered on </translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Date outside the search interval!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>Do you really want to add a timekeeping adjustment dated outside the selected interval?</translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroTd50</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.mcx)</source>
        <translation>Macro sequence files (*.mcx)</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation>Error reading the file</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>The selected file exceeds the maximum size of "</translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation>The file contains errors</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Invalid MCX file version, use the .bin file</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>The selected file is empty!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro TD50!</source>
        <translation>You must select a file to send the TD50 macro sequence!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>Are you sure you want to send the file?</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Texto livre:</source>
        <translation>Free text:</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Caracteres : 0</source>
        <translation>Characters : 0</translation>
    </message>
    <message>
        <source>Carga</source>
        <translation>Cargo</translation>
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
        <translation>TAVRIN TRUCKER</translation>
    </message>
    <message>
        <source>TAVRIN CAMINHONEIRO VENDAS</source>
        <translation>TAVRIN TRUCKER SALES</translation>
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
        <translation>TRAILER</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source> Inteligente</source>
        <translation> Smart</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Vídeo Vigilância</source>
        <translation>Video Surveillance</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inhibited)</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Progressive block</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>The password for this keyboard must be greater than 0 and less than 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato "AAAAA-AAAAA-AAAAA"</source>
        <translation>The password for this keyboard must be entered in the following format "AAAAA-AAAAA-AAAAA"</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>no records</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>The message may have at most 23 lines.
It currently has %1.
Please try again!</translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limit of </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> characters exceeded!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>A text must be typed to send!</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Cannot save to </translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Vehicle data - reduced info / Satellite message</translation>
    </message>
    <message>
        <source>Os dados do veículo não foram carregados.
Abra a janela de novo para tentar outra vez.</source>
        <translation>The vehicle's data was not loaded.
Open the window again to try once more.</translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Day: %1 Time: %2  (tablet time)</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2</source>
        <translation>Day: %1, Time: %2</translation>
    </message>
    <message>
        <source>Não é possí­vel calcular contra-senha para este teclado!</source>
        <translation>The counter-password cannot be computed for this keyboard!</translation>
    </message>
    <message>
        <source>Última imagem do veículo não carregada</source>
        <translation>Last picture of the vehicle not loaded</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Moving Drivers to a Driver Group</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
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
        <translation>All</translation>
    </message>
    <message>
        <source>Sem Grupo</source>
        <translation>No Group</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>No name</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Distância Total = </source>
        <translation>Total distance = </translation>
    </message>
    <message>
        <source>Distância = </source>
        <translation>Distance = </translation>
    </message>
    <message>
        <source>Menu do mapa</source>
        <translation>Map menu</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Reference point menu</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Area menu</translation>
    </message>
    <message>
        <source>Menu da área AVD</source>
        <translation>AVD area menu</translation>
    </message>
    <message>
        <source>

Veí­culos Próximos:
</source>
        <translation>

Nearby vehicles:
</translation>
    </message>
</context>
<context>
    <name>importacaoAreas</name>
    <message>
        <source>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</source>
        <translation>Area name exceeds the limit of 255 characters. Please correct.</translation>
    </message>
    <message>
        <source>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</source>
        <translation>Name outside the pattern [a-z][A-Z][0-9][!?*.()-_ ].</translation>
    </message>
    <message>
        <source>Área AVD deve conter duas latitude/longitude. Favor corrigir.</source>
        <translation>An AVD area must have two latitude/longitude pairs. Please correct.</translation>
    </message>
    <message>
        <source>Área com o raio fora do range [1m a 65km]. Favor corrigir.</source>
        <translation>Area radius outside the range [1m to 65km]. Please correct.</translation>
    </message>
    <message>
        <source>Área Poligonal ultrapassa o limite de 2800 pontos. Favor corrigir.</source>
        <translation>Polygon area exceeds the limit of 2800 points. Please correct.</translation>
    </message>
    <message>
        <source>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</source>
        <translation>A polygon area must have at least 3 latitude/longitude points. Please correct.</translation>
    </message>
    <message>
        <source>Erro na descrição ou nome da área. Favor corrigir.</source>
        <translation>Error in the area's description or name. Please correct.</translation>
    </message>
    <message>
        <source>Área fora do padrão. Favor corrigir.</source>
        <translation>Area outside the pattern. Please correct.</translation>
    </message>
    <message>
        <source>Texto(s) sem aspas. Favor corrigir.</source>
        <translation>Text(s) without quotes. Please correct.</translation>
    </message>
    <message>
        <source>Texto(s) com aspas no conteúdo. Favor corrigir.</source>
        <translation>Text(s) with quotes inside. Please correct.</translation>
    </message>
    <message>
        <source>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</source>
        <translation>The areas' coordinates have no decimal point. Please correct.</translation>
    </message>
    <message>
        <source>Latitude/Longitude idênticas. Favor corrigir.</source>
        <translation>Identical latitude/longitude. Please correct.</translation>
    </message>
    <message>
        <source>Latitude de área fora do range de -85 a +85. Favor corrigir.</source>
        <translation>Area latitude outside the range -85 to +85. Please correct.</translation>
    </message>
    <message>
        <source>Longitude da área fora do range de -180  a +180. Favor corrigir.</source>
        <translation>Area longitude outside the range -180 to +180. Please correct.</translation>
    </message>
</context>
<context>
    <name>janelaLayoutTerminal</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbark</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Unembark</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Are you sure you want to delete this layout?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>You must select a layout and a vehicle to embark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Are you sure you want to embark the layout</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>on the vehicle</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>You must select a vehicle to unembark!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation>Are you sure you want to unembark the layout from the vehicle</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
</context>
<context>
    <name>janelaResposta</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Nada veio do servidor.</source>
        <translation>Nothing came from the server.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Ask for it again to try once more.</translation>
    </message>
</context>
<context>
    <name>layoutGrupos</name>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupos 1 a 5</source>
        <translation>Groups 1 to 5</translation>
    </message>
    <message>
        <source>Grupos 6 a 10</source>
        <translation>Groups 6 to 10</translation>
    </message>
    <message>
        <source>Grupos 11 a 15</source>
        <translation>Groups 11 to 15</translation>
    </message>
    <message>
        <source>Grupo %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embark</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Remove from vehicle</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*new</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? </source>
        <translation>Are you sure you want to delete the following layout? </translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para embarcar!</source>
        <translation>You must select a vehicle to embark on!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>You must select a vehicle to remove from!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
</context>
<context>
    <name>limiteSemJanela</name>
    <message>
        <source>a resposta do servidor não pôde ser lida, e a operação pode ter sido feita. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>the server's answer could not be read, and the operation may have been done. Check whether it was done before repeating it.</translation>
    </message>
    <message>
        <source>Este comando já foi enviado e ainda aguarda a resposta do servidor. Ele não foi enviado de novo.</source>
        <translation>This command has already been sent and is still awaiting the server's answer. It was not sent again.</translation>
    </message>
    <message>
        <source>Motoristas embarcados não carregados</source>
        <translation>Boarded drivers not loaded</translation>
    </message>
    <message>
        <source>Grupos de pontos de referência não carregados</source>
        <translation>Reference point groups not loaded</translation>
    </message>
    <message>
        <source>Rotas não carregadas</source>
        <translation>Routes not loaded</translation>
    </message>
    <message>
        <source>Sequências de macro TD50 não carregadas</source>
        <translation>TD50 macro sequences not loaded</translation>
    </message>
    <message>
        <source>o servidor recusou o pedido.</source>
        <translation>the server refused the request.</translation>
    </message>
</context>
<context>
    <name>listasCompletas</name>
    <message>
        <source>A lista não veio inteira do servidor: escolha de novo ou reabra a janela.</source>
        <translation>The list did not come whole from the server: choose again or reopen the window.</translation>
    </message>
    <message>
        <source>Aguardando a lista inteira do servidor.</source>
        <translation>Waiting for the whole list from the server.</translation>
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
        <translation>The internal server could not be started. Enter another port.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Client not connected</translation>
    </message>
    <message>
        <source>Não foi possí­vel escrever resposta exata para o Google Earth</source>
        <translation>Could not write the exact answer to Google Earth</translation>
    </message>
</context>
<context>
    <name>motorWeb</name>
    <message>
        <source>não respondeu em %1 s</source>
        <translation>did not answer within %1 s</translation>
    </message>
    <message>
        <source>terminou com o código %1</source>
        <translation>ended with code %1</translation>
    </message>
    <message>
        <source>terminou pelo sinal %1</source>
        <translation>ended by signal %1</translation>
    </message>
</context>
<context>
    <name>paginaWeb</name>
    <message>
        <source>Iniciando o navegador embutido...</source>
        <translation>Starting the built-in browser...</translation>
    </message>
    <message>
        <source>O navegador embutido não pôde ser iniciado, e a página não pode ser mostrada.</source>
        <translation>The built-in browser could not be started, so the page cannot be shown.</translation>
    </message>
    <message>
        <source>Detalhes: %1</source>
        <translation>Details: %1</translation>
    </message>
</context>
<context>
    <name>previaAudio</name>
    <message>
        <source>Frase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet.</source>
        <translation>Custom phrases cannot be previewed, but the phrase will be spoken normally on the tablet.</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Playback Preview</translation>
    </message>
    <message>
        <source>A prévia de áudio não está disponível neste computador.</source>
        <translation>Audio preview is not available on this computer.</translation>
    </message>
</context>
<context>
    <name>recusaNomeada</name>
    <message>
        <source>Alertas não carregados</source>
        <translation>Alerts not loaded</translation>
    </message>
    <message>
        <source>Rotas não carregadas</source>
        <translation>Routes not loaded</translation>
    </message>
    <message>
        <source>Pontos de referência não carregados</source>
        <translation>Reference points not loaded</translation>
    </message>
    <message>
        <source>Mensagens de teclado TD40 não carregadas</source>
        <translation>TD40 keyboard messages not loaded</translation>
    </message>
    <message>
        <source>Ações embarcadas não carregadas</source>
        <translation>Embedded actions not loaded</translation>
    </message>
    <message>
        <source>Mensagens de teclado TMCD não carregadas</source>
        <translation>TMCD keyboard messages not loaded</translation>
    </message>
    <message>
        <source>Relatórios não carregados</source>
        <translation>Reports not loaded</translation>
    </message>
    <message>
        <source>Grupos de comandos não carregados</source>
        <translation>Command groups not loaded</translation>
    </message>
    <message>
        <source>Alertas AVD não carregados</source>
        <translation>AVD alerts not loaded</translation>
    </message>
    <message>
        <source>Grupos de motoristas não carregados</source>
        <translation>Driver groups not loaded</translation>
    </message>
    <message>
        <source>Mensagens de áudio AVD não carregadas</source>
        <translation>AVD audio messages not loaded</translation>
    </message>
    <message>
        <source>Alertas RVS/LMU-800 não carregados</source>
        <translation>RVS/LMU-800 alerts not loaded</translation>
    </message>
    <message>
        <source>Motoristas não carregados</source>
        <translation>Drivers not loaded</translation>
    </message>
    <message>
        <source>Tipo do login não carregado</source>
        <translation>Login type not loaded</translation>
    </message>
    <message>
        <source>Autorização do chat não carregada</source>
        <translation>Chat authorisation not loaded</translation>
    </message>
    <message>
        <source>Tabelas de feriados não carregadas</source>
        <translation>Holiday tables not loaded</translation>
    </message>
    <message>
        <source>Feriados não carregados</source>
        <translation>Holidays not loaded</translation>
    </message>
    <message>
        <source>Macros TD50 não carregadas</source>
        <translation>TD50 macros not loaded</translation>
    </message>
    <message>
        <source>Notificações não carregadas</source>
        <translation>Notifications not loaded</translation>
    </message>
    <message>
        <source>Imagem do mapa não carregada</source>
        <translation>Map picture not loaded</translation>
    </message>
    <message>
        <source>Áreas não carregadas</source>
        <translation>Areas not loaded</translation>
    </message>
    <message>
        <source>Idiomas não carregados</source>
        <translation>Languages not loaded</translation>
    </message>
    <message>
        <source>Configurações do usuário não carregadas</source>
        <translation>User settings not loaded</translation>
    </message>
    <message>
        <source>Aparência do sistema não carregada</source>
        <translation>System appearance not loaded</translation>
    </message>
    <message>
        <source>Área mínima AVD não carregada</source>
        <translation>Smallest AVD area not loaded</translation>
    </message>
    <message>
        <source>"%1": o servidor recusou o pedido.</source>
        <translation>"%1": the server refused the request.</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Command refused</translation>
    </message>
    <message>
        <source>%1: o servidor recusou o pedido.</source>
        <translation>%1: the server refused the request.</translation>
    </message>
</context>
<context>
    <name>referenciaGuardada</name>
    <message>
        <source>Pontos de referência não carregados</source>
        <translation>Reference points not loaded</translation>
    </message>
    <message>
        <source>Mensagens de teclado não carregadas</source>
        <translation>Keypad messages not loaded</translation>
    </message>
    <message>
        <source>Ações embarcadas não carregadas</source>
        <translation>Embedded actions not loaded</translation>
    </message>
    <message>
        <source>Grupos de comandos não carregados</source>
        <translation>Command groups not loaded</translation>
    </message>
    <message>
        <source>Layouts TD50 não carregados</source>
        <translation>TD50 layouts not loaded</translation>
    </message>
    <message>
        <source>Layouts de ações embarcadas não carregados</source>
        <translation>Embedded action layouts not loaded</translation>
    </message>
    <message>
        <source>Layouts de grupos de pontos não carregados</source>
        <translation>Point group layouts not loaded</translation>
    </message>
    <message>
        <source>Áreas AVD não carregadas</source>
        <translation>AVD areas not loaded</translation>
    </message>
    <message>
        <source>Mensagens de áudio AVD não carregadas</source>
        <translation>AVD audio messages not loaded</translation>
    </message>
    <message>
        <source>Motoristas não carregados</source>
        <translation>Drivers not loaded</translation>
    </message>
    <message>
        <source>Layouts TMS3 não carregados</source>
        <translation>TMS3 layouts not loaded</translation>
    </message>
    <message>
        <source>Macros TD50 não carregadas</source>
        <translation>TD50 macros not loaded</translation>
    </message>
    <message>
        <source>Áreas não carregadas</source>
        <translation>Areas not loaded</translation>
    </message>
    <message>
        <source>Lista %1 não carregada</source>
        <translation>List %1 not loaded</translation>
    </message>
    <message>
        <source>[não carregado]</source>
        <translation>[not loaded]</translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[deleted]</translation>
    </message>
</context>
<context>
    <name>relatorioTexto</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Data Envio</source>
        <translation>Date Sent</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>End login</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>Local IP</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>Connection IP</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Connection date</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Position Date</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>No vehicle is in panic test.</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Online logins report</translation>
    </message>
    <message>
        <source>Relatório De Veículos em Teste de Pânico</source>
        <translation>Report of Vehicles in Panic Test</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Login iní­cio</source>
        <translation>Start login</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Start date</translation>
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
        <translation>Conclude &amp;all</translation>
    </message>
    <message>
        <source>&amp;Concluir</source>
        <translation>&amp;Conclude</translation>
    </message>
    <message>
        <source>Criar ponto ref.</source>
        <translation>Create ref. point</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Mensagem Livre</source>
        <translation>Free Message</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Viewed by</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Viewed at</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Video unavailable.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Error fetching the occurrence's last video.
Details: </translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Confirma Visualização</source>
        <translation>Confirm Viewing</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Conclude all occurrences</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluding all may conclude alerts that are not being shown. Do you want to continue?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>Are you sure you want to conclude all occurrences?</translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>An occurrence must be selected!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Create reference point</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Free Text</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItem</name>
    <message>
        <source>DESATIVADO</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>RELEASE</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INHIBIT</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>All Sensors</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>TURN OFF</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>TURN ON</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unembark</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Send immediately</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Do not send immediately</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoAvd</name>
    <message>
        <source>Não obrigatório</source>
        <translation>Not required</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inhibit</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>All Sensors</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Fora</source>
        <translation>Outside</translation>
    </message>
    <message>
        <source>Dentro</source>
        <translation>Inside</translation>
    </message>
    <message>
        <source>Não verificar</source>
        <translation>Do not check</translation>
    </message>
    <message>
        <source>Verificar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Válido</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>Inválido</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Violação</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Satellite mode</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Communication failure</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Above the max. temp.</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unembark</translation>
    </message>
    <message>
        <source>Abaixo da temp. mí­nima</source>
        <translation>Below the min. temp.</translation>
    </message>
    <message>
        <source>Entre o mí­nimo e o máximo</source>
        <translation>Between the minimum and the maximum</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAvd</name>
    <message>
        <source>FORA</source>
        <translation>OUTSIDE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>INSIDE</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Unembark</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Send immediately</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Do not send immediately</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Show direction buttons</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Show status bar</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Map tools</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> State-City </translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>GPRS position  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Memory position  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Satellite position</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>In operation</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Out of operation</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Memory position</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Satellite position</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Satellite position - FREE TEXT</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Unblocked</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Pontos de referências</source>
        <translation>&amp;Reference points</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Window for registering reference points</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Areas</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Window for registering areas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Routes</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Window for registering routes</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom by selection</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Draw reference point</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Draw area</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Draw route</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Create a route from the current points</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Insert a new point in the route</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Measure the distance</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centre with a click</translation>
    </message>
    <message>
        <source>Visualizar veículos</source>
        <translation>Show vehicles</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência. Limite de %1 pontos no login</source>
        <translation>Show reference points. Limit of %1 points at login</translation>
    </message>
    <message>
        <source>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</source>
        <translation>Show areas. To enable it, choose an area to show on the map in the areas window</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas AVD</source>
        <translation>AVD &amp;areas</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas AVD</source>
        <translation>Window for registering AVD areas</translation>
    </message>
    <message>
        <source>Desenhar área AVD</source>
        <translation>Draw AVD area</translation>
    </message>
    <message>
        <source>Visualizar áreas AVD</source>
        <translation>Show AVD areas</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Drag the map</translation>
    </message>
    <message>
        <source>Nível de zoom</source>
        <translation>Zoom level</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenue</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Solicitando mapa...</source>
        <translation>Requesting map...</translation>
    </message>
    <message>
        <source>Imagem recebida.</source>
        <translation>Image received.</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>The monitor map is closed. It must be open to show the positions report on the map</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>New area</translation>
    </message>
    <message>
        <source>Nova área AVD</source>
        <translation>New AVD area</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>newArea</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Imported route</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Radius from 100 to 10,000 metres</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Save route</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Route name:</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>An area must have at least three points!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>The area must be larger than %1 m².
The drawn area has %2 m²</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Save area</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Area name:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Access restriction</translation>
    </message>
    <message>
        <source>Imagem do mapa não carregada.</source>
        <translation>Map picture not loaded.</translation>
    </message>
    <message>
        <source>A rota "%1" tem %2 pontos; o máximo é %3 pontos.</source>
        <translation>The route "%1" has %2 points; the maximum is %3 points.</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos; o máximo é %2 pontos.</source>
        <translation>The route has %1 points; the maximum is %2 points.</translation>
    </message>
    <message>
        <source>A área tem %1 vértices; o máximo é %2 vértices.</source>
        <translation>The area has %1 vertices; the maximum is %2 vertices.</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>The route must have at least two points!</translation>
    </message>
    <message>
        <source>Rota "%1"</source>
        <translation>Route "%1"</translation>
    </message>
    <message>
        <source>Área "%1"</source>
        <translation>Area "%1"</translation>
    </message>
    <message>
        <source>Ponto de referência "%1"</source>
        <translation>Reference point "%1"</translation>
    </message>
    <message>
        <source>Área AVD "%1"</source>
        <translation>AVD area "%1"</translation>
    </message>
</context>
<context>
    <name>sMenuDeFuncoes</name>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Panic Test</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Actuation</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inhibition</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Automatic pause</translation>
    </message>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Activate block</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Deactivate block</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Activate progressive block</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Deactivate progressive block</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Deactivate Panic</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pause GPRS connection</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Keyboard Free Text</translation>
    </message>
    <message>
        <source>Texto Livre TD50</source>
        <translation>TD50 Free Text</translation>
    </message>
    <message>
        <source>Texto Livre TAVMDT</source>
        <translation>TAVMDT Free Text</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position sending interval</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Position sending interval ign off</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Position sending interval in panic</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Input masking</translation>
    </message>
    <message>
        <source>Mascaramento de saídas</source>
        <translation>Output masking</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Show position on map</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Start of operation</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>End of operation</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>latest notes</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Current keyboard layout</translation>
    </message>
    <message>
        <source>Layout de teclado atual TMS3</source>
        <translation>Current TMS3 keyboard layout</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Current AVL layout</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Request position</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Idle time</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Activate reference analysis</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Deactivate reference analysis</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>AVD audio trigger</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>Of messages</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>Of operation</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>Of images</translation>
    </message>
    <message>
        <source>De ação embarcada AVD</source>
        <translation>Of AVD on-board action</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancel command</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Activate Gradual Block</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Time Zone Setting</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Hour Meter Setting</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Odometer Setting</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do TMS3</source>
        <translation>TMS3 Time Zone Setting</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Set Duress Password</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Alarm Reset Clearing the Security Profile</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Alarm Reset Keeping Security Profile</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inhibit all sensors</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Uninhibit all sensors</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Satellite Position Interval</translation>
    </message>
    <message>
        <source>Layout TD50</source>
        <translation>TD50 layout</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Request Image</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Record Image</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Show last image</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Create reference point</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Change route of vehicle in operation</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Enter note 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Enter note 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Enter description 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Enter description 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Enter fleet</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Enter group</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Online Chat</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Activate automatic pause</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Deactivate automatic pause</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Activate siren</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Deactivate siren</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Activate master block</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Deactivate master block</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Activate trailer brake block</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Deactivate trailer brake block</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Release fifth wheel</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Deactivate fifth wheel lock</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Activate cargo box lock</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Deactivate cargo box lock</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Activate side cargo box lock</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Deactivate side cargo box lock</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Activate rear cargo box lock</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Deactivate rear cargo box lock</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Activate buzzer</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Deactivate buzzer</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Activate buzzer 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Deactivate buzzer 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Activate blinker</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Deactivate blinker</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inhibit bonnet sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Uninhibit bonnet sensor</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inhibit unloading arm sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Uninhibit unloading arm sensor</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inhibit panel tampering</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Uninhibit panel tampering</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inhibit uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Uninhibit uncoupling</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inhibit B-double uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Uninhibit B-double uncoupling</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inhibit trailer uncoupling</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Uninhibit trailer uncoupling</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inhibit tamper sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Uninhibit tamper sensor</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inhibit doors sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Uninhibit doors sensor</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inhibit driver's door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Uninhibit driver's door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inhibit passenger door sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Uninhibit passenger door sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inhibit cargo box sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Uninhibit cargo box sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inhibit side cargo box sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Uninhibit side cargo box sensor</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inhibit rear cargo box sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Uninhibit rear cargo box sensor</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inhibit windows sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Uninhibit windows sensor</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustível</source>
        <translation>Inhibit fuel cap sensor</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustível</source>
        <translation>Uninhibit fuel cap sensor</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Activate fifth wheel lock</translation>
    </message>
    <message>
        <source>Ativar todas as saídas</source>
        <translation>Activate all outputs</translation>
    </message>
    <message>
        <source>Desativar todas as saídas</source>
        <translation>Deactivate all outputs</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Activate panel tampering</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Deactivate panel tampering</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Activate bonnet sensor</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Deactivate bonnet sensor</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Activate articulated arm sensor</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Deactivate articulated arm sensor</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Activate uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Deactivate uncoupling</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Activate B-double uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Deactivate B-double uncoupling</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Activate trailer uncoupling</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Deactivate trailer uncoupling</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Activate tamper sensor</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Deactivate tamper sensor</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Activate doors sensor</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Deactivate doors sensor</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Activate driver's door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Deactivate driver's door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Activate passenger door sensor</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Deactivate passenger door sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Activate cargo box sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Deactivate cargo box sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Activate side cargo box sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Deactivate side cargo box sensor</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Activate rear cargo box sensor</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Deactivate rear cargo box sensor</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Activate windows sensor</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Deactivate windows sensor</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustível</source>
        <translation>Activate fuel cap sensor</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustível</source>
        <translation>Deactivate fuel cap sensor</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Activate all inputs</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Deactivate all inputs</translation>
    </message>
</context>
<context>
    <name>sMenuItemMapa</name>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>sMenuMapa</name>
    <message>
        <source>Centralizar</source>
        <translation>Centre here</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>tabelaAusencias</name>
    <message>
        <source>Ausência</source>
        <translation>Absence</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Edit Absence</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Delete Absence</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Please select an absence</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Field must be filled in</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Driver must be given!</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Start date after end date!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>The interval must be at most 31 days!</translation>
    </message>
    <message>
        <source>Campo inválido</source>
        <translation>Invalid field</translation>
    </message>
</context>
<context>
    <name>tabelaMonitor</name>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Motorista Logado</source>
        <translation>Logged driver</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Position time</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Pais</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Satélite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Note1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>On-board reference point</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Odômetro</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Hour meter</translation>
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
        <translation>Digital temp. 1</translation>
    </message>
    <message>
        <source>Temp. Digital 2</source>
        <translation>Digital temp. 2</translation>
    </message>
    <message>
        <source>Temp. Digital 3</source>
        <translation>Digital temp. 3</translation>
    </message>
    <message>
        <source>Umid. Digital 1</source>
        <translation>Digital humid. 1</translation>
    </message>
    <message>
        <source>Umid. Digital 2</source>
        <translation>Digital humid. 2</translation>
    </message>
    <message>
        <source>Umid. Digital 3</source>
        <translation>Digital humid. 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Nearest reference point</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Note2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Description1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Description2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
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
        <translation>Yes</translation>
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
        <translation>Yes - FREETEXT</translation>
    </message>
    <message>
        <source> km ao </source>
        <translation> km </translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Velocidade: </source>
        <translation>Speed: </translation>
    </message>
    <message>
        <source>Ignição: </source>
        <translation>Ignition: </translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Data da última posição: </source>
        <translation>Date of the last position: </translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Command sending</translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Command Sending</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>The vehicle was not detected moving. Do you really want to send the block command to the unit?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

</source>
        <translation>Are you sure you want to block this vehicle?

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
        <translation>Time in seconds from 10 to 3600</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Time in seconds from 0 to 255</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Position sending interval</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Position sending interval ign off</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Position sending interval in panic</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Satellite Position Interval</translation>
    </message>
    <message>
        <source>Tempo de </source>
        <translation>Time from </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Minutos</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Tem certeza que deseja pausar conexão GPRS?</source>
        <translation>Are you sure you want to pause the GPRS connection?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>Are you sure you want to mask inputs?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>Are you sure you want to mask outputs?</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Highway</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Highway in the rain</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urban</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urban in the rain</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Maximum speed analysis time</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Minimum speed analysis time</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Idle time</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Time in seconds from 1 to 65,535</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Actuators Safe Mode</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Sensors Safe Mode</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>Are you sure you want to activate the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>Are you sure you want to deactivate the siren?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>Are you sure you want to activate the master block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>Are you sure you want to deactivate the master block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>Are you sure you want to activate the trailer brake block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>Are you sure you want to deactivate the trailer brake block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>Are you sure you want to release the fifth wheel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>Are you sure you want to deactivate the fifth wheel lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>Are you sure you want to activate the cargo box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>Are you sure you want to deactivate the cargo box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>Are you sure you want to activate the side cargo box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>Are you sure you want to deactivate the side cargo box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>Are you sure you want to activate the rear cargo box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>Are you sure you want to deactivate the rear cargo box lock?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>Are you sure you want to activate the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>Are you sure you want to deactivate the buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>Are you sure you want to activate the buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>Are you sure you want to deactivate the buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>Are you sure you want to activate the blinker?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>Are you sure you want to deactivate the blinker?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>Are you sure you want to inhibit all sensors?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>Are you sure you want to uninhibit all sensors?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>Are you sure you want to inhibit the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>Are you sure you want to uninhibit the bonnet sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>Are you sure you want to inhibit the unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>Are you sure you want to uninhibit the unloading arm sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>Are you sure you want to inhibit the panel tampering?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>Are you sure you want to uninhibit the panel tampering?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>Are you sure you want to inhibit the uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>Are you sure you want to uninhibit the uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>Are you sure you want to inhibit the B-double uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>Are you sure you want to uninhibit the B-double uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>Are you sure you want to inhibit the trailer uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>Are you sure you want to uninhibit the trailer uncoupling?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>Are you sure you want to inhibit the tamper sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>Are you sure you want to uninhibit the tamper sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>Are you sure you want to inhibit the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>Are you sure you want to uninhibit the doors sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>Are you sure you want to inhibit the driver's door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>Are you sure you want to uninhibit the driver's door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>Are you sure you want to inhibit the passenger door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>Are you sure you want to uninhibit the passenger door sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>Are you sure you want to inhibit the cargo box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>Are you sure you want to uninhibit the cargo box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>Are you sure you want to inhibit the side cargo box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>Are you sure you want to uninhibit the side cargo box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>Are you sure you want to inhibit the rear cargo box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>Are you sure you want to uninhibit the rear cargo box sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>Are you sure you want to inhibit the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>Are you sure you want to uninhibit the windows sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>Are you sure you want to activate the siren in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>Are you sure you want to deactivate the siren in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>Are you sure you want to activate safe mode of the master block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>Are you sure you want to deactivate safe mode of the master block?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Are you sure you want to activate the trailer brake block in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Are you sure you want to deactivate the trailer brake block in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>Are you sure you want to activate the fifth wheel in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>Are you sure you want to deactivate the fifth wheel in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>Are you sure you want to activate the side cargo box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>Are you sure you want to deactivate the side cargo box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to activate the rear cargo box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to deactivate the rear cargo box lock in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>Are you sure you want to activate the buzzer in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>Are you sure you want to deactivate the buzzer in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>Are you sure you want to activate the blinker in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>Are you sure you want to deactivate the blinker in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation>Are you sure you want to activate all outputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation>Are you sure you want to deactivate all outputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>Are you sure you want to activate the panel tampering in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>Are you sure you want to deactivate the panel tampering in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>Are you sure you want to activate the bonnet sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>Are you sure you want to deactivate the bonnet sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Are you sure you want to activate the unloading arm sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Are you sure you want to deactivate the unloading arm sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>Are you sure you want to activate the uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>Are you sure you want to deactivate the uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>Are you sure you want to activate the B-double uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>Are you sure you want to deactivate the B-double uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>Are you sure you want to activate the trailer uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>Are you sure you want to deactivate the trailer uncoupling in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>Are you sure you want to activate the tamper sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>Are you sure you want to deactivate the tamper sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>Are you sure you want to activate the doors sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>Are you sure you want to deactivate the doors sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>Are you sure you want to activate the driver's door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>Are you sure you want to deactivate the driver's door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>Are you sure you want to activate the passenger door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>Are you sure you want to deactivate the passenger door sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>Are you sure you want to activate the cargo box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>Are you sure you want to deactivate the cargo box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>Are you sure you want to activate the side cargo box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>Are you sure you want to deactivate the side cargo box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to activate the rear cargo box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>Are you sure you want to deactivate the rear cargo box sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>Are you sure you want to activate the windows sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>Are you sure you want to deactivate the windows sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>Are you sure you want to activate the fuel cap sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>Are you sure you want to deactivate the fuel cap sensor in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>Are you sure you want to activate all inputs in safe mode?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>Are you sure you want to deactivate all inputs in safe mode?</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Sensor Inhibition and Release</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Actuator Inhibition and Release</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notes and Descriptions</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Unblocking</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>End of Operation</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Start of Operation</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Safe mode outputs</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Safe mode inputs</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Enable reference analysis</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Disable reference analysis</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>AVD audio trigger</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Hour Meter Adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Odometer Adjustment</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Time Zone Adjustment</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Duress Password</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Alarm Reset Clearing the Security Profile</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Alarm Reset Keeping the Security Profile</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de dias para geração do relatório é 31 dias.</source>
        <translation>The report could not be generated. 
The report's period is limited to 31 days.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de tempo para geração do relatório é 6 meses.</source>
        <translation>The report could not be generated. 
The report can start at most 6 months back.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de veiculos é 15.</source>
        <translation>The report could not be generated. 
The limit of vehicles is 15.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de layouts é 15.</source>
        <translation>The report could not be generated. 
The limit of layouts is 15.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
 Selecione um grupo de motoristas.</source>
        <translation>The report could not be generated. 
 Choose a driver group.</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Total Waiting</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Night Hours</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Hours worked in the week</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Reduced Night Hours</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Weekly Driven Hours</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Shift Change</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Weekly Rest</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total Rest</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Previous Day Rest</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturno</source>
        <translation>Night Holidays and Rest Days</translation>
    </message>
    <message>
        <source>Refeição Não Apontada</source>
        <translation>Meal Not Recorded</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Daytime Overtime</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Night Overtime</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Generate with adjustments</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Optional Information</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Signature Required</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</source>
        <translation>While this option is ticked, the journey reports carry a signature field for the drivers.</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>Driver's CPF</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Holiday Table</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Do not consider holidays</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Weekly Working Journey</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Total de Horas</source>
        <translation>Total Hours</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Optional report columns</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Tick All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Untick All</translation>
    </message>
    <message>
        <source>Inverter Selecao</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>Report does not exist!</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros</source>
        <translation>There is no data calculated for the parameters</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</source>
        <translation>There is no data calculated for the parameters, the report may take long to generate. Do you want to continue?</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Before one week</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>After one week</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Before 1 month</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>After 1 month</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</source>
        <translation>Loading the driver register. Please try again in a few moments!</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Selecione um grupo de motoristas</source>
        <translation>Choose a driver group</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Panic test</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>The maximum value for the duress password is 65535.</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Positions report</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Quantity from 1 to 999</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Messages report</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Operation report</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Record Image (Module)</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Request Image (GPRS)</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>Select the camera you want!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Cameras:</translation>
    </message>
    <message>
        <source>Disparo de áudio Avd</source>
        <translation>Play AVD audio</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Change route of vehicle in operation</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Route:</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - TMS3</source>
        <translation>Time Zone Setting - TMS3</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário</source>
        <translation>Time Zone Setting</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>Select the time zone you want!</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Ajuste do Horímetro</source>
        <translation>Hour Meter Setting</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>Permission denied to set the odometer value!</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Odometer Setting</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>Select the odometer value you want!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odometer (max. 100,000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999,9 km):</source>
        <translation>Odometer (max. 999,999.9 km):</translation>
    </message>
    <message>
        <source>Valor de odômetro inválido.</source>
        <translation>Invalid odometer value.</translation>
    </message>
    <message>
        <source>Máximo de 500 caracteres</source>
        <translation>At most 500 characters</translation>
    </message>
    <message>
        <source>Texto: </source>
        <translation>Text: </translation>
    </message>
    <message>
        <source>Máximo de 100 notas</source>
        <translation>At most 100 notes</translation>
    </message>
    <message>
        <source>Texto Livre</source>
        <translation>Free Text</translation>
    </message>
    <message>
        <source>Máximo de 160 caracteres</source>
        <translation>At most 160 characters</translation>
    </message>
    <message>
        <source>Máximo de 125 caracteres</source>
        <translation>At most 125 characters</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Operation start</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Macro sequence:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Target group:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Keep current sequencing</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Characters: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>Are you sure you want to end the operation?</translation>
    </message>
    <message>
        <source>Para Início de Operação é necessário embarcar motorista.</source>
        <translation>A driver must be boarded to start an operation.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>Are you sure you want to start the operation?</translation>
    </message>
    <message>
        <source>Layout TMCD embarcado</source>
        <translation>TMCD layout on board</translation>
    </message>
    <message>
        <source>Layout TMS3 embarcado</source>
        <translation>TMS3 layout on board</translation>
    </message>
    <message>
        <source>Layout AVL embarcado</source>
        <translation>AVL layout on board</translation>
    </message>
    <message>
        <source>Layout TD50 embarcado</source>
        <translation>TD50 layout on board</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source> - Envio de comando</source>
        <translation> - Sending command</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veí­culo?</source>
        <translation>Are you sure you want to unblock this vehicle?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veí­culo?

</source>
        <translation>Are you sure you want to block this vehicle?

</translation>
    </message>
    <message>
        <source>Iní­cio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Selecione o valor do horí­metro desejado!</source>
        <translation>Select the hour meter value you want!</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </source>
        <translation>Do you really want to reset the alarm clearing the security profile for vehicle </translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </source>
        <translation>Do you really want to reset the alarm keeping the security profile for vehicle </translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: </source>
        <translation>Are you sure you want to put this vehicle under panic test (Plate: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustí­vel?</source>
        <translation>Are you sure you want to inhibit the fuel cap sensor?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustí­vel?</source>
        <translation>Are you sure you want to uninhibit the fuel cap?</translation>
    </message>
    <message>
        <source>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (haltvolter)!</source>
        <translation>A block command cannot be sent to a moving vehicle with a dry-contact (haltvolter) block!</translation>
    </message>
    <message>
        <source>Horímetro (minutos):</source>
        <translation>Hour meter (minutes):</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Restrição</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permission denied!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A requisição é grande demais para ser enviada ao servidor e foi cancelada.</source>
        <translation>The request is too large to be sent to the server and was cancelled.</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Unexpected server response</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>The server gave an unexpected response while running the command: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Connection refused by the server. Check that the server name and port are correct.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Connection closed by the server.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Server not found. Please check the server and the port.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>The following error occurred: %1.</translation>
    </message>
    <message>
        <source>Resposta não pedida do servidor</source>
        <translation>Unrequested server response</translation>
    </message>
    <message>
        <source>Uma resposta que esta conexão não pediu foi descartada: </source>
        <translation>A response this connection did not request was discarded: </translation>
    </message>
    <message>
        <source>Uma recusa que esta conexão não pediu foi descartada: </source>
        <translation>A refusal this connection did not request was discarded: </translation>
    </message>
    <message>
        <source>bilhete %1</source>
        <translation>ticket %1</translation>
    </message>
    <message>
        <source>Sem conexão</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Não há conexão com o servidor: o pedido não foi enviado.</source>
        <translation>There is no connection to the server: the request was not sent.</translation>
    </message>
    <message>
        <source>Evento do servidor recusado</source>
        <translation>Server event refused</translation>
    </message>
    <message>
        <source>Um evento do servidor não pôde ser lido e foi recusado: </source>
        <translation>A server event could not be read and was refused: </translation>
    </message>
    <message>
        <source>o servidor não aceitou a conexão em %1 s</source>
        <translation>the server did not accept the connection within %1 s</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: uma resposta do servidor parou no meio e o resto não chegou em %1 segundos.</source>
        <translation>The program closed the connection: an answer from the server stopped halfway and the rest did not arrive within %1 seconds.</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: o servidor enviou dados que não seguem o protocolo.</source>
        <translation>The program closed the connection: the server sent data that does not follow the protocol.</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: um evento do servidor parou no meio e o resto não chegou em %1 segundos.</source>
        <translation>The program closed the connection: an event from the server stopped halfway and the rest did not arrive within %1 seconds.</translation>
    </message>
    <message>
        <source>Resposta ilegível do servidor</source>
        <translation>Unreadable server response</translation>
    </message>
    <message>
        <source>A resposta do servidor a este comando não pôde ser lida: </source>
        <translation>The server's answer to this command could not be read: </translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Connection failure</translation>
    </message>
</context>
<context>
    <name>textoMacroTd50</name>
    <message>
        <source>A macro não pode ficar sem título!</source>
        <translation>The macro cannot be left without a title!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>The maximum macro size is </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> characters. This macro has </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> characters.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>The macro cannot be blank!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Maximum number of lines: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>Line </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> exceeds the number of columns. Maximum: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Malformed field on line </translation>
    </message>
    <message>
        <source>. Faltando caracter ']' </source>
        <translation>. Missing character ']' </translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha </source>
        <translation>Malformed check field on line </translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha </source>
        <translation>Malformed selection field on line </translation>
    </message>
    <message>
        <source>Campo decimal deve ter vírgula.</source>
        <translation>A decimal field must have a comma.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Invalid decimal field.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.</source>
        <translation>Invalid decimal field, it holds at most 31 characters before the comma and 7 after it.</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Invalid name!</translation>
    </message>
</context>
<context>
    <name>veuCarregamento</name>
    <message>
        <source>Carregando...</source>
        <translation>Loading...</translation>
    </message>
</context>
</TS>