<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>EmbarqueAguarde</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Aguarde, processando informações...</source>
        <translation>Aguarde, processando informações...</translation>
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
        <translation>DIRECIONADO</translation>
    </message>
    <message>
        <source>RETIRADO</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>Sinal Direcionado</source>
        <translation>Sinal Direcionado</translation>
    </message>
    <message>
        <source>Sinal Retirado</source>
        <translation>Sinal Retirado</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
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
        <translation>Concluído por</translation>
    </message>
    <message>
        <source>Data início</source>
        <translation>Data início</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Data fim</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Concluir todas as notificações</source>
        <translation>Concluir todas as notificações</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?</translation>
    </message>
    <message>
        <source>Placa </source>
        <translation>Placa </translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Concluí­do em</source>
        <translation>Concluí­do em</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Digite o nome da nova área:</source>
        <translation>Digite o nome da nova área:</translation>
    </message>
    <message>
        <source>Esse nome de área já existe</source>
        <translation>Esse nome de área já existe</translation>
    </message>
</context>
<context>
    <name>FrmCadAreaOnline</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Cadastro de Áreas</translation>
    </message>
    <message>
        <source>Pesquisa:</source>
        <translation>Pesquisa:</translation>
    </message>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de Áreas:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nome da Área</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>Data de Alteração</source>
        <translation>Data de Alteração</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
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
        <translation>Selecionar Todos</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Pré-cerca</source>
        <translation>Pré-cerca</translation>
    </message>
    <message>
        <source>Área de Risco</source>
        <translation>Área de Risco</translation>
    </message>
    <message>
        <source>(Sentido da Via)</source>
        <translation>(Sentido da Via)</translation>
    </message>
    <message>
        <source>Áreas Importadas</source>
        <translation>Áreas Importadas</translation>
    </message>
    <message>
        <source>Deseja exibir todas as áreas no Mapa Online?</source>
        <translation>Deseja exibir todas as áreas no Mapa Online?</translation>
    </message>
    <message>
        <source>Necessário selecionar pelo menos uma área.</source>
        <translation>Necessário selecionar pelo menos uma área.</translation>
    </message>
    <message>
        <source>Só é permitido editar uma área com sentido da via por vez</source>
        <translation>Só é permitido editar uma área com sentido da via por vez</translation>
    </message>
    <message>
        <source>Deseja realmente excluir as áreas selecionadas?</source>
        <translation>Deseja realmente excluir as áreas selecionadas?</translation>
    </message>
    <message>
        <source>Para copiar é necessário selecionar apenas uma área.</source>
        <translation>Para copiar é necessário selecionar apenas uma área.</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>O arquivo selecionado é vazio!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>O arquivo selecionado excede o tamanho máximo de "</translation>
    </message>
    <message>
        <source>O arquivo excede o limite de 5000 áreas.</source>
        <translation>O arquivo excede o limite de 5000 áreas.</translation>
    </message>
    <message>
        <source>Falha no envio das áreas: a sessão terminou antes de o servidor confirmar %1 de %2 áreas.</source>
        <translation>Falha no envio das áreas: a sessão terminou antes de o servidor confirmar %1 de %2 áreas.</translation>
    </message>
    <message>
        <source>Área "%1": %2</source>
        <translation>Área "%1": %2</translation>
    </message>
    <message>
        <source>O servidor recusou %1 de %2 áreas:</source>
        <translation>O servidor recusou %1 de %2 áreas:</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 segundos: %2 de %3 áreas não foram confirmadas.</source>
        <translation>O servidor não respondeu em %1 segundos: %2 de %3 áreas não foram confirmadas.</translation>
    </message>
</context>
<context>
    <name>FrmCadJustificativaTempoDirecao</name>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Favor selecione uma justificativa</translation>
    </message>
    <message>
        <source>Excluir Justificativa</source>
        <translation>Excluir Justificativa</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a justificativa, "</source>
        <translation>Deseja realmente excluir a justificativa, "</translation>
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
        <translation>Todos</translation>
    </message>
    <message>
        <source>Seleção máxima de %1 itens</source>
        <translation>Seleção máxima de %1 itens</translation>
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
        <translation>Veículos</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</source>
        <translation>Informe se o grupo conterá áreas com regras (sentido da via) ou não.</translation>
    </message>
    <message>
        <source>com regras</source>
        <translation>com regras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Exibe a ajuda</translation>
    </message>
    <message>
        <source>Exibe a versão</source>
        <translation>Exibe a versão</translation>
    </message>
    <message>
        <source>Arquivo a ser usado para escrever o log</source>
        <translation>Arquivo a ser usado para escrever o log</translation>
    </message>
    <message>
        <source>Porta de conexão no servidor</source>
        <translation>Porta de conexão no servidor</translation>
    </message>
    <message>
        <source>Erro de sintaxe.</source>
        <translation>Erro de sintaxe.</translation>
    </message>
    <message>
        <source>Arquivo inválido.</source>
        <translation>Arquivo inválido.</translation>
    </message>
    <message>
        <source>Erro ao carregar o arquivo de idioma para o locale: %1</source>
        <translation>Erro ao carregar o arquivo de idioma para o locale: %1</translation>
    </message>
    <message>
        <source>Porta inválida: "%1" (aceita de %2 a %3).</source>
        <translation>Porta inválida: "%1" (aceita de %2 a %3).</translation>
    </message>
    <message>
        <source>nenhum nome de arquivo</source>
        <translation>nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>Erro %1 ao abrir "%2": %3</source>
        <translation>Erro %1 ao abrir "%2": %3</translation>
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
	(1): Entrada e saí­da dos métodos e funções
	(2): Erros encontrados
	(4): Manipulação de Bancos de Dados
	(8): Testes
	(16): Comunicação de rede
	(32): Escrever em arquivo
	(64): Escrever na tela
</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Carregando...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível</source>
        <translation>Vídeo indisponível</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Disponível</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copy &amp;Link Location</translation>
    </message>
</context>
<context>
    <name>WinHttpHelper</name>
    <message>
        <source>URL vazia</source>
        <translation>URL vazia</translation>
    </message>
    <message>
        <source>Host vazio</source>
        <translation>Host vazio</translation>
    </message>
    <message>
        <source>Status HTTP %1</source>
        <translation>Status HTTP %1</translation>
    </message>
</context>
<context>
    <name>abasRegraAvd</name>
    <message>
        <source>Desengate:</source>
        <translation>Desengate:</translation>
    </message>
    <message>
        <source>Sensor porta motorista:</source>
        <translation>Sensor porta motorista:</translation>
    </message>
    <message>
        <source>Sirene:</source>
        <translation>Sirene:</translation>
    </message>
    <message>
        <source>Sensor portas:</source>
        <translation>Sensor portas:</translation>
    </message>
    <message>
        <source>Sensor porta carona:</source>
        <translation>Sensor porta carona:</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>Sensor baú;</source>
        <translation>Sensor baú;</translation>
    </message>
    <message>
        <source>Sensor baú:</source>
        <translation>Sensor baú:</translation>
    </message>
    <message>
        <source>Sensor baú traseiro:</source>
        <translation>Sensor baú traseiro:</translation>
    </message>
    <message>
        <source>Pisca:</source>
        <translation>Pisca:</translation>
    </message>
    <message>
        <source>Trava 5 roda:</source>
        <translation>Trava 5 roda:</translation>
    </message>
    <message>
        <source>Sensor baú lateral:</source>
        <translation>Sensor baú lateral:</translation>
    </message>
    <message>
        <source>Trava baú:</source>
        <translation>Trava baú:</translation>
    </message>
    <message>
        <source>Trava baú lateral:</source>
        <translation>Trava baú lateral:</translation>
    </message>
    <message>
        <source>Trava baú traseiro:</source>
        <translation>Trava baú traseiro:</translation>
    </message>
    <message>
        <source>Bloqueio:</source>
        <translation>Bloqueio:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Inversão de estado</source>
        <translation>Inversão de estado</translation>
    </message>
    <message>
        <source>Em modo seguro</source>
        <translation>Em modo seguro</translation>
    </message>
    <message>
        <source>Fora de modo seguro</source>
        <translation>Fora de modo seguro</translation>
    </message>
    <message>
        <source>Mudança de modo</source>
        <translation>Mudança de modo</translation>
    </message>
    <message>
        <source>Foro de modo seguro</source>
        <translation>Foro de modo seguro</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Motorista</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logado</source>
        <translation>Logado</translation>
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
        <translation>Deslogado</translation>
    </message>
    <message>
        <source>Coação</source>
        <translation>Coação</translation>
    </message>
    <message>
        <source>Manobra</source>
        <translation>Manobra</translation>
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
        <translation>Operação:</translation>
    </message>
    <message>
        <source>Entrar em operação</source>
        <translation>Entrar em operação</translation>
    </message>
    <message>
        <source>Sair operação</source>
        <translation>Sair operação</translation>
    </message>
    <message>
        <source>Estar em operação</source>
        <translation>Estar em operação</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horímetro:</translation>
    </message>
    <message>
        <source>Identificação motorista:</source>
        <translation>Identificação motorista:</translation>
    </message>
    <message>
        <source>Odômetro:</source>
        <translation>Odômetro:</translation>
    </message>
    <message>
        <source>Horário inicial:</source>
        <translation>Horário inicial:</translation>
    </message>
    <message>
        <source>Horário final:</source>
        <translation>Horário final:</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Área/Ponto/Cerca</source>
        <translation>Área/Ponto/Cerca</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Grupo de pontos:</source>
        <translation>Grupo de pontos:</translation>
    </message>
    <message>
        <source>Cerca de rota:</source>
        <translation>Cerca de rota:</translation>
    </message>
    <message>
        <source>Rota inversa</source>
        <translation>Rota inversa</translation>
    </message>
    <message>
        <source>Rota de fuga</source>
        <translation>Rota de fuga</translation>
    </message>
    <message>
        <source>Ambas</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Telemetria</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Falha pressão do óleo</source>
        <translation>Falha pressão do óleo</translation>
    </message>
    <message>
        <source>Ignição sem giro</source>
        <translation>Ignição sem giro</translation>
    </message>
    <message>
        <source>Excesso rotação</source>
        <translation>Excesso rotação</translation>
    </message>
    <message>
        <source>Embreagem</source>
        <translation>Embreagem</translation>
    </message>
    <message>
        <source>Excesso marcha lenta</source>
        <translation>Excesso marcha lenta</translation>
    </message>
    <message>
        <source>Falha temperatura liq. arref.</source>
        <translation>Falha temperatura liq. arref.</translation>
    </message>
    <message>
        <source>Banguela</source>
        <translation>Banguela</translation>
    </message>
    <message>
        <source>Excesso velocidade</source>
        <translation>Excesso velocidade</translation>
    </message>
    <message>
        <source>Tensão do altenador</source>
        <translation>Tensão do altenador</translation>
    </message>
    <message>
        <source>Limpador:</source>
        <translation>Limpador:</translation>
    </message>
    <message>
        <source>Freio motor:</source>
        <translation>Freio motor:</translation>
    </message>
    <message>
        <source>Caixa marcha:</source>
        <translation>Caixa marcha:</translation>
    </message>
    <message>
        <source>Saída:</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>Motor funcionando:</source>
        <translation>Motor funcionando:</translation>
    </message>
    <message>
        <source>Alterar configurações</source>
        <translation>Alterar configurações</translation>
    </message>
    <message>
        <source>Zerar contadores ações</source>
        <translation>Zerar contadores ações</translation>
    </message>
    <message>
        <source>Executar ações no final</source>
        <translation>Executar ações no final</translation>
    </message>
    <message>
        <source>Delta da telemetria:</source>
        <translation>Delta da telemetria:</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Iniciar e fechar</source>
        <translation>Iniciar e fechar</translation>
    </message>
    <message>
        <source>Urbano/Rodoviário:</source>
        <translation>Urbano/Rodoviário:</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Rodoviário</translation>
    </message>
    <message>
        <source>Urbano</source>
        <translation>Urbano</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Máxima urbana (km/h):</source>
        <translation>Máxima urbana (km/h):</translation>
    </message>
    <message>
        <source>Máxima urbana chuva (km/h):</source>
        <translation>Máxima urbana chuva (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária (km/h):</source>
        <translation>Máxima rodoviária (km/h):</translation>
    </message>
    <message>
        <source>Máxima rodoviária chuva (km/h):</source>
        <translation>Máxima rodoviária chuva (km/h):</translation>
    </message>
    <message>
        <source>Alterar tempo posicionamento</source>
        <translation>Alterar tempo posicionamento</translation>
    </message>
    <message>
        <source>Ignição ligada GPRS (s):</source>
        <translation>Ignição ligada GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição desligada GPRS (s):</source>
        <translation>Ignição desligada GPRS (s):</translation>
    </message>
    <message>
        <source>Ignição ligada satelital (s):</source>
        <translation>Ignição ligada satelital (s):</translation>
    </message>
    <message>
        <source>Ignição desligada satelital (s):</source>
        <translation>Ignição desligada satelital (s):</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicação com condutor</translation>
    </message>
    <message>
        <source>Disparar audio:</source>
        <translation>Disparar audio:</translation>
    </message>
    <message>
        <source>Controle de cameras</source>
        <translation>Controle de cameras</translation>
    </message>
    <message>
        <source>Controle de imagem:</source>
        <translation>Controle de imagem:</translation>
    </message>
    <message>
        <source>Requisitar imagem e gravar</source>
        <translation>Requisitar imagem e gravar</translation>
    </message>
    <message>
        <source>Requisitar imagem, gravar e enviar GPRS</source>
        <translation>Requisitar imagem, gravar e enviar GPRS</translation>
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
        <translation>Todas as cameras</translation>
    </message>
    <message>
        <source>Intervalo imagens (s):</source>
        <translation>Intervalo imagens (s):</translation>
    </message>
    <message>
        <source>Quantidade de imagens:</source>
        <translation>Quantidade de imagens:</translation>
    </message>
</context>
<context>
    <name>abridorVideo</name>
    <message>
        <source>html vazio</source>
        <translation>html vazio</translation>
    </message>
    <message>
        <source>nenhum navegador disponível</source>
        <translation>nenhum navegador disponível</translation>
    </message>
    <message>
        <source>endpoint vazio</source>
        <translation>endpoint vazio</translation>
    </message>
    <message>
        <source>token vazio</source>
        <translation>token vazio</translation>
    </message>
    <message>
        <source>tipo vazio</source>
        <translation>tipo vazio</translation>
    </message>
    <message>
        <source>expira=0</source>
        <translation>expira=0</translation>
    </message>
    <message>
        <source>token expirado</source>
        <translation>token expirado</translation>
    </message>
    <message>
        <source>token recusado</source>
        <translation>token recusado</translation>
    </message>
    <message>
        <source>o serviço não enviou o token</source>
        <translation>o serviço não enviou o token</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter ultimo video de ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>o navegador não abriu a página</source>
        <translation>o navegador não abriu a página</translation>
    </message>
</context>
<context>
    <name>apresentador</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>areaTrabalho</name>
    <message>
        <source>Nenhum navegador deste computador abre o endereço: %1</source>
        <translation>Nenhum navegador deste computador abre o endereço: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o endereço: %1</source>
        <translation>Não foi possível abrir o endereço: %1</translation>
    </message>
</context>
<context>
    <name>arquivoEscolhido</name>
    <message>
        <source>O arquivo "%1" não é um arquivo comum (uma pasta, um FIFO ou um dispositivo) e não pode ser aberto.</source>
        <translation>O arquivo "%1" não é um arquivo comum (uma pasta, um FIFO ou um dispositivo) e não pode ser aberto.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem %2 bytes; o máximo é %3 bytes.</source>
        <translation>O arquivo "%1" tem %2 bytes; o máximo é %3 bytes.</translation>
    </message>
    <message>
        <source>O arquivo "%1" não existe.</source>
        <translation>O arquivo "%1" não existe.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo "%1": %2</source>
        <translation>Não foi possível ler o arquivo "%1": %2</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem mais de %2 bytes.</source>
        <translation>O arquivo "%1" tem mais de %2 bytes.</translation>
    </message>
    <message>
        <source>O arquivo "%1" não contém uma imagem válida.</source>
        <translation>O arquivo "%1" não contém uma imagem válida.</translation>
    </message>
    <message>
        <source>A imagem "%1" mede %2 x %3 pixels; o máximo é %4 x %5.</source>
        <translation>A imagem "%1" mede %2 x %3 pixels; o máximo é %4 x %5.</translation>
    </message>
    <message>
        <source>Não é possível gravar em "%1": não é um arquivo comum (uma pasta, um FIFO ou um dispositivo).</source>
        <translation>Não é possível gravar em "%1": não é um arquivo comum (uma pasta, um FIFO ou um dispositivo).</translation>
    </message>
</context>
<context>
    <name>cliConf</name>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Erro ao recuperar o nome do motorista</source>
        <translation>Erro ao recuperar o nome do motorista</translation>
    </message>
    <message>
        <source>Erro limparFiliais</source>
        <translation>Erro limparFiliais</translation>
    </message>
    <message>
        <source>Erro limparGrupoMotorista</source>
        <translation>Erro limparGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro limparAudioAvd</source>
        <translation>Erro limparAudioAvd</translation>
    </message>
    <message>
        <source>Erro limparPontosReferenciaEmbarcadosAvd</source>
        <translation>Erro limparPontosReferenciaEmbarcadosAvd</translation>
    </message>
    <message>
        <source>Erro limparVeiculoGerenciadora</source>
        <translation>Erro limparVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>Erro limparSequenciaMacroTd50</source>
        <translation>Erro limparSequenciaMacroTd50</translation>
    </message>
    <message>
        <source>Erro getFiliais</source>
        <translation>Erro getFiliais</translation>
    </message>
    <message>
        <source>Erro getGrupoMotorista</source>
        <translation>Erro getGrupoMotorista</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaFilioid</source>
        <translation>Erro getGrupoMotoristaFilioid</translation>
    </message>
    <message>
        <source>Erro getGrupoMotoristaClioid</source>
        <translation>Erro getGrupoMotoristaClioid</translation>
    </message>
    <message>
        <source>Erro getNomeMotorista</source>
        <translation>Erro getNomeMotorista</translation>
    </message>
    <message>
        <source>Horário de Verão</source>
        <translation>Horário de Verão</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos os sensores</translation>
    </message>
    <message>
        <source>INIBIDO</source>
        <translation>INIBIDO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ATIVADO</translation>
    </message>
    <message>
        <source>DESINIBIDO</source>
        <translation>DESINIBIDO</translation>
    </message>
    <message>
        <source>DESATIVADO</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ATIVAR</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INIBIR</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINIBIR</translation>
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
        <translation>FORA</translation>
    </message>
    <message>
        <source>Erro insSequenciaMacroTd50</source>
        <translation>Erro insSequenciaMacroTd50</translation>
    </message>
    <message>
        <source>Erro insPontoReferenciaEmbarcadoAvd</source>
        <translation>Erro insPontoReferenciaEmbarcadoAvd</translation>
    </message>
    <message>
        <source>Erro inserirLayoutMacroTMS3</source>
        <translation>Erro inserirLayoutMacroTMS3</translation>
    </message>
    <message>
        <source>Erro inserirDetalheMacroTMS3</source>
        <translation>Erro inserirDetalheMacroTMS3</translation>
    </message>
    <message>
        <source>Erro apagarLayoutMacroTMS3</source>
        <translation>Erro apagarLayoutMacroTMS3</translation>
    </message>
    <message>
        <source>Erro apagarDetalheMacroTMS3</source>
        <translation>Erro apagarDetalheMacroTMS3</translation>
    </message>
    <message>
        <source>Erro getPontosReferenciaEmbarcadosAvd</source>
        <translation>Erro getPontosReferenciaEmbarcadosAvd</translation>
    </message>
    <message>
        <source>Erro getAudioAvd</source>
        <translation>Erro getAudioAvd</translation>
    </message>
    <message>
        <source>Erro insAudioAvd</source>
        <translation>Erro insAudioAvd</translation>
    </message>
    <message>
        <source>Erro insVeiculoGerenciadora</source>
        <translation>Erro insVeiculoGerenciadora</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PONTO PARADA NO CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PONTO DE CHECAGEM</translation>
    </message>
    <message>
        <source> _E_ </source>
        <translation> _E_ </translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>de todas as cameras,</source>
        <translation>de todas as cameras,</translation>
    </message>
    <message>
        <source>de camera %1,</source>
        <translation>de camera %1,</translation>
    </message>
    <message>
        <source>enviar imediatamente</source>
        <translation>enviar imediatamente</translation>
    </message>
    <message>
        <source>nao enviar imediatamente</source>
        <translation>nao enviar imediatamente</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconhecido</translation>
    </message>
    <message>
        <source>Comando de login</source>
        <translation>Comando de login</translation>
    </message>
    <message>
        <source>Comando de bloqueio</source>
        <translation>Comando de bloqueio</translation>
    </message>
    <message>
        <source>Comando de desbloqueio</source>
        <translation>Comando de desbloqueio</translation>
    </message>
    <message>
        <source>Comando de clientes</source>
        <translation>Comando de clientes</translation>
    </message>
    <message>
        <source>Comando last veículos</source>
        <translation>Comando last veículos</translation>
    </message>
    <message>
        <source>Comando de requisitar posição</source>
        <translation>Comando de requisitar posição</translation>
    </message>
    <message>
        <source>Comando de atuadores</source>
        <translation>Comando de atuadores</translation>
    </message>
    <message>
        <source>Comando de atuador</source>
        <translation>Comando de atuador</translation>
    </message>
    <message>
        <source>Comando pausar GPRS</source>
        <translation>Comando pausar GPRS</translation>
    </message>
    <message>
        <source>Comando de texto para o teclado</source>
        <translation>Comando de texto para o teclado</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições</source>
        <translation>Comando de tempo de envio de posições</translation>
    </message>
    <message>
        <source>Comando mascaramento de entradas</source>
        <translation>Comando mascaramento de entradas</translation>
    </message>
    <message>
        <source>Comando mascaramento de saídas</source>
        <translation>Comando mascaramento de saídas</translation>
    </message>
    <message>
        <source>Comando relatório de posições</source>
        <translation>Comando relatório de posições</translation>
    </message>
    <message>
        <source>Comando de rastreamento</source>
        <translation>Comando de rastreamento</translation>
    </message>
    <message>
        <source>Comando de inserir alerta</source>
        <translation>Comando de inserir alerta</translation>
    </message>
    <message>
        <source>Comando de excluir alerta</source>
        <translation>Comando de excluir alerta</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta</source>
        <translation>Comando de atualizar alerta</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos</source>
        <translation>Comando de associar alerta a veículos</translation>
    </message>
    <message>
        <source>Comando de alertas</source>
        <translation>Comando de alertas</translation>
    </message>
    <message>
        <source>Comando de associação de alertas</source>
        <translation>Comando de associação de alertas</translation>
    </message>
    <message>
        <source>Comando de inserção de rota</source>
        <translation>Comando de inserção de rota</translation>
    </message>
    <message>
        <source>Comando de atualizar rota</source>
        <translation>Comando de atualizar rota</translation>
    </message>
    <message>
        <source>Comando de excluir rota</source>
        <translation>Comando de excluir rota</translation>
    </message>
    <message>
        <source>Comando de solicitação de rotas</source>
        <translation>Comando de solicitação de rotas</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da rota</source>
        <translation>Comando de solicitação de pontos da rota</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos na rota</source>
        <translation>Comando de solicitação de veículos na rota</translation>
    </message>
    <message>
        <source>Comando de inserir rota veículo</source>
        <translation>Comando de inserir rota veículo</translation>
    </message>
    <message>
        <source>Comando de duplicar rota</source>
        <translation>Comando de duplicar rota</translation>
    </message>
    <message>
        <source>Comando de obter pontos para rota</source>
        <translation>Comando de obter pontos para rota</translation>
    </message>
    <message>
        <source>Comando de inserir área</source>
        <translation>Comando de inserir área</translation>
    </message>
    <message>
        <source>Comando de atualizar área</source>
        <translation>Comando de atualizar área</translation>
    </message>
    <message>
        <source>Comando de excluir área</source>
        <translation>Comando de excluir área</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos da área</source>
        <translation>Comando de solicitação de pontos da área</translation>
    </message>
    <message>
        <source>Comando de atualizar ocorrência</source>
        <translation>Comando de atualizar ocorrência</translation>
    </message>
    <message>
        <source>Comando de inserir ponto de referência</source>
        <translation>Comando de inserir ponto de referência</translation>
    </message>
    <message>
        <source>Comando de atualizar ponto de referência</source>
        <translation>Comando de atualizar ponto de referência</translation>
    </message>
    <message>
        <source>Comando de excluir ponto de referência</source>
        <translation>Comando de excluir ponto de referência</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência</source>
        <translation>Comando de solicitação de pontos de referência</translation>
    </message>
    <message>
        <source>Comando de solicitação ocorrências pendentes</source>
        <translation>Comando de solicitação ocorrências pendentes</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de pontos</source>
        <translation>Comando de inserir grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de pontos</source>
        <translation>Comando de excluir grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos</source>
        <translation>Comando de solicitação de grupos</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos do grupo</source>
        <translation>Comando de solicitação de pontos do grupo</translation>
    </message>
    <message>
        <source>Comando de embarcar grupo de pontos</source>
        <translation>Comando de embarcar grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de desembarcar grupo de pontos</source>
        <translation>Comando de desembarcar grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de início de operação</source>
        <translation>Comando de início de operação</translation>
    </message>
    <message>
        <source>Comando de fim de operação</source>
        <translation>Comando de fim de operação</translation>
    </message>
    <message>
        <source>Comando de inserir layout de teclado TD40</source>
        <translation>Comando de inserir layout de teclado TD40</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado TD40</source>
        <translation>Comando de excluir layout de teclado TD40</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout de teclado</source>
        <translation>Comando de solicitação de layout de teclado</translation>
    </message>
    <message>
        <source>Comando de solicitação detalhes do layout do teclado</source>
        <translation>Comando de solicitação detalhes do layout do teclado</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de teclado TD40</source>
        <translation>Comando de embarcar layout de teclado TD40</translation>
    </message>
    <message>
        <source>Comando de inserir nota</source>
        <translation>Comando de inserir nota</translation>
    </message>
    <message>
        <source>Comando de solicitação de notas</source>
        <translation>Comando de solicitação de notas</translation>
    </message>
    <message>
        <source>Comando de inserir login</source>
        <translation>Comando de inserir login</translation>
    </message>
    <message>
        <source>Comando de alterar senha</source>
        <translation>Comando de alterar senha</translation>
    </message>
    <message>
        <source>Comando de excluir login</source>
        <translation>Comando de excluir login</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins</source>
        <translation>Comando de solicitação de logins</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do login</source>
        <translation>Comando de solicitação de detalhes do login</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout atual</source>
        <translation>Comando de solicitação de layout atual</translation>
    </message>
    <message>
        <source>Comando de solicitação de últimos comandos</source>
        <translation>Comando de solicitação de últimos comandos</translation>
    </message>
    <message>
        <source>Comando de alterar login</source>
        <translation>Comando de alterar login</translation>
    </message>
    <message>
        <source>Comando de associar login a veículos</source>
        <translation>Comando de associar login a veículos</translation>
    </message>
    <message>
        <source>Comando de associação de login a veículo</source>
        <translation>Comando de associação de login a veículo</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos cancelados</source>
        <translation>Comando de solicitação de comandos cancelados</translation>
    </message>
    <message>
        <source>Comando de cancelar comando</source>
        <translation>Comando de cancelar comando</translation>
    </message>
    <message>
        <source>Comando de solicitação de comandos pendentes</source>
        <translation>Comando de solicitação de comandos pendentes</translation>
    </message>
    <message>
        <source>Comando de tempo parado</source>
        <translation>Comando de tempo parado</translation>
    </message>
    <message>
        <source>Comando de desativar tempo parado</source>
        <translation>Comando de desativar tempo parado</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima</source>
        <translation>Comando de velocidade máxima</translation>
    </message>
    <message>
        <source>Comando de desativar velocidade máxima</source>
        <translation>Comando de desativar velocidade máxima</translation>
    </message>
    <message>
        <source>Comando de ativar análise de referência</source>
        <translation>Comando de ativar análise de referência</translation>
    </message>
    <message>
        <source>Comando de desativar análise de referência</source>
        <translation>Comando de desativar análise de referência</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de mensagens</source>
        <translation>Comando de solicitação de relatório de mensagens</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens TD40</source>
        <translation>Comando de solicitação de mensagens TD40</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de operação</source>
        <translation>Comando de solicitação de relatório de operação</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório de login online</source>
        <translation>Comando de solicitação de relatório de login online</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupo atual</source>
        <translation>Comando de solicitação de grupo atual</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios (1)</source>
        <translation>Comando de solicitação de relatórios (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório (1)</source>
        <translation>Comando de solicitação de relatório (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de report</source>
        <translation>Comando de solicitação de report</translation>
    </message>
    <message>
        <source>Comando de inserir Ação Embarcada</source>
        <translation>Comando de inserir Ação Embarcada</translation>
    </message>
    <message>
        <source>Comando de excluir Ação Embarcada</source>
        <translation>Comando de excluir Ação Embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ações embarcadas</source>
        <translation>Comando de solicitação de ações embarcadas</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de ação embarcada</source>
        <translation>Comando de solicitação de detalhes de ação embarcada</translation>
    </message>
    <message>
        <source>Comando de solicitação de ação embarcada atual</source>
        <translation>Comando de solicitação de ação embarcada atual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Ação Embarcada</source>
        <translation>Comando de desembarcar Ação Embarcada</translation>
    </message>
    <message>
        <source>Comando de embarcar Ação Embarcada</source>
        <translation>Comando de embarcar Ação Embarcada</translation>
    </message>
    <message>
        <source>Comando de contra-senha TD40</source>
        <translation>Comando de contra-senha TD40</translation>
    </message>
    <message>
        <source>Comando de limpar GPS</source>
        <translation>Comando de limpar GPS</translation>
    </message>
    <message>
        <source>Comando de inverter saída</source>
        <translation>Comando de inverter saída</translation>
    </message>
    <message>
        <source>Comando de transmitir com ignição desligada</source>
        <translation>Comando de transmitir com ignição desligada</translation>
    </message>
    <message>
        <source>Comando de inserir Layout TMCD</source>
        <translation>Comando de inserir Layout TMCD</translation>
    </message>
    <message>
        <source>Comando de excluir Layout TMCD</source>
        <translation>Comando de excluir Layout TMCD</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMCD</source>
        <translation>Comando de solicitação de layout TMCD</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout TMCD</source>
        <translation>Comando de solicitação de detalhe de layout TMCD</translation>
    </message>
    <message>
        <source>Comando de embarcar Layout TMCD</source>
        <translation>Comando de embarcar Layout TMCD</translation>
    </message>
    <message>
        <source>Comando de enviar Formulário Macro TMCD</source>
        <translation>Comando de enviar Formulário Macro TMCD</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMCD atual</source>
        <translation>Comando de solicitação de layout TMCD atual</translation>
    </message>
    <message>
        <source>Comando de desembarcar Layout TMCD</source>
        <translation>Comando de desembarcar Layout TMCD</translation>
    </message>
    <message>
        <source>Comando de solicitação de imagem do mapa</source>
        <translation>Comando de solicitação de imagem do mapa</translation>
    </message>
    <message>
        <source>Comando de solicitação de endereço</source>
        <translation>Comando de solicitação de endereço</translation>
    </message>
    <message>
        <source>Comando de inibição de sensor</source>
        <translation>Comando de inibição de sensor</translation>
    </message>
    <message>
        <source>Comando para configurar intervalo de posições satelital</source>
        <translation>Comando para configurar intervalo de posições satelital</translation>
    </message>
    <message>
        <source>Comando de inserir informação</source>
        <translation>Comando de inserir informação</translation>
    </message>
    <message>
        <source>Comando de inserir layout AVL</source>
        <translation>Comando de inserir layout AVL</translation>
    </message>
    <message>
        <source>Comando de excluir layout AVL</source>
        <translation>Comando de excluir layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout AVL</source>
        <translation>Comando de solicitação de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhe de layout AVL</source>
        <translation>Comando de solicitação de detalhe de layout AVL</translation>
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
        <translation>Comando de solicitação de layout AVL atual</translation>
    </message>
    <message>
        <source>Comando de enviar formulário de layout AVL</source>
        <translation>Comando de enviar formulário de layout AVL</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios</source>
        <translation>Comando de solicitação de relatórios</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatório</source>
        <translation>Comando de solicitação de relatório</translation>
    </message>
    <message>
        <source>Solicitação de tempo de expiração de comandos</source>
        <translation>Solicitação de tempo de expiração de comandos</translation>
    </message>
    <message>
        <source>Definição do tempo de expiração de comandos</source>
        <translation>Definição do tempo de expiração de comandos</translation>
    </message>
    <message>
        <source>Inserção de grupo de comandos</source>
        <translation>Inserção de grupo de comandos</translation>
    </message>
    <message>
        <source>Exclusão de grupo de comandos</source>
        <translation>Exclusão de grupo de comandos</translation>
    </message>
    <message>
        <source>Solicitação de grupos de comandos</source>
        <translation>Solicitação de grupos de comandos</translation>
    </message>
    <message>
        <source>Aplicar grupo de comandos</source>
        <translation>Aplicar grupo de comandos</translation>
    </message>
    <message>
        <source>Lista de dispositivos inibidos</source>
        <translation>Lista de dispositivos inibidos</translation>
    </message>
    <message>
        <source>Inserção de macro TD50</source>
        <translation>Inserção de macro TD50</translation>
    </message>
    <message>
        <source>Exclusão de macro TD50</source>
        <translation>Exclusão de macro TD50</translation>
    </message>
    <message>
        <source>Solicitação de lista de macro TD50</source>
        <translation>Solicitação de lista de macro TD50</translation>
    </message>
    <message>
        <source>Detalhes de macro TD50</source>
        <translation>Detalhes de macro TD50</translation>
    </message>
    <message>
        <source>Inserção de layout de macro TD50</source>
        <translation>Inserção de layout de macro TD50</translation>
    </message>
    <message>
        <source>Exclusão de layout de macro TD50</source>
        <translation>Exclusão de layout de macro TD50</translation>
    </message>
    <message>
        <source>Solicitação de lista de layout de macro TD50</source>
        <translation>Solicitação de lista de layout de macro TD50</translation>
    </message>
    <message>
        <source>Detalhes de layout de macro TD50</source>
        <translation>Detalhes de layout de macro TD50</translation>
    </message>
    <message>
        <source>Embarcar layout de macro TD50</source>
        <translation>Embarcar layout de macro TD50</translation>
    </message>
    <message>
        <source>Desembarcar layout de macro TD50</source>
        <translation>Desembarcar layout de macro TD50</translation>
    </message>
    <message>
        <source>Layout de macro TD50 atual</source>
        <translation>Layout de macro TD50 atual</translation>
    </message>
    <message>
        <source>Enviar formulário de macro TD50</source>
        <translation>Enviar formulário de macro TD50</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagem</translation>
    </message>
    <message>
        <source>Requisitar imagem</source>
        <translation>Requisitar imagem</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Senha offline</translation>
    </message>
    <message>
        <source>Inserir alerta AVD</source>
        <translation>Inserir alerta AVD</translation>
    </message>
    <message>
        <source>Excluir alerta AVD</source>
        <translation>Excluir alerta AVD</translation>
    </message>
    <message>
        <source>Atualizar alerta AVD</source>
        <translation>Atualizar alerta AVD</translation>
    </message>
    <message>
        <source>Associar alerta AVD</source>
        <translation>Associar alerta AVD</translation>
    </message>
    <message>
        <source>Lista de alertas AVD</source>
        <translation>Lista de alertas AVD</translation>
    </message>
    <message>
        <source>Lista de associação de alertas AVD</source>
        <translation>Lista de associação de alertas AVD</translation>
    </message>
    <message>
        <source>Mensagens TD50</source>
        <translation>Mensagens TD50</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições ignição desligada</source>
        <translation>Comando de tempo de envio de posições ignição desligada</translation>
    </message>
    <message>
        <source>Comando de tempo de envio de posições em pânico</source>
        <translation>Comando de tempo de envio de posições em pânico</translation>
    </message>
    <message>
        <source>Comando de ajuste do odômetro</source>
        <translation>Comando de ajuste do odômetro</translation>
    </message>
    <message>
        <source>Inserção de ação embarcada AVD</source>
        <translation>Inserção de ação embarcada AVD</translation>
    </message>
    <message>
        <source>Excluir de ação embarcada AVD</source>
        <translation>Excluir de ação embarcada AVD</translation>
    </message>
    <message>
        <source>Ação embarcada MTC600</source>
        <translation>Ação embarcada MTC600</translation>
    </message>
    <message>
        <source>Detalhe da ação embarcada AVD</source>
        <translation>Detalhe da ação embarcada AVD</translation>
    </message>
    <message>
        <source>Ação embarcada AVD atual</source>
        <translation>Ação embarcada AVD atual</translation>
    </message>
    <message>
        <source>Desembarcar layout de ações embarcadas AVD</source>
        <translation>Desembarcar layout de ações embarcadas AVD</translation>
    </message>
    <message>
        <source>Embarcar layout de ações embarcadas AVD</source>
        <translation>Embarcar layout de ações embarcadas AVD</translation>
    </message>
    <message>
        <source>Inserção de layout de ações embarcadas AVD</source>
        <translation>Inserção de layout de ações embarcadas AVD</translation>
    </message>
    <message>
        <source>Excluir layout de ações embarcadas AVD</source>
        <translation>Excluir layout de ações embarcadas AVD</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas AVD</source>
        <translation>Layout de ações embarcadas AVD</translation>
    </message>
    <message>
        <source>Layout de ações embarcadas AVD atual</source>
        <translation>Layout de ações embarcadas AVD atual</translation>
    </message>
    <message>
        <source>Detalhes do layout de ações embarcadas AVD</source>
        <translation>Detalhes do layout de ações embarcadas AVD</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas AVD</source>
        <translation>Comando de solicitação das áreas AVD</translation>
    </message>
    <message>
        <source>Comando de inserção ou atualização de áreas AVD</source>
        <translation>Comando de inserção ou atualização de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de exclusão de uma área AVD</source>
        <translation>Comando de exclusão de uma área AVD</translation>
    </message>
    <message>
        <source>Comando de solicitação de um grupo de áreas AVD</source>
        <translation>Comando de solicitação de um grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de inserção de um grupo de áreas AVD</source>
        <translation>Comando de inserção de um grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de solicitação das áreas AVD de um grupo</source>
        <translation>Comando de solicitação das áreas AVD de um grupo</translation>
    </message>
    <message>
        <source>Comando de embarcação de um grupo de áreas AVD</source>
        <translation>Comando de embarcação de um grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de desembarcação de um grupo de áreas AVD</source>
        <translation>Comando de desembarcação de um grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Comando de exclusão de um cadastro de motorista</source>
        <translation>Comando de exclusão de um cadastro de motorista</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas cadastrados</source>
        <translation>Comando de solicitação da lista de motoristas cadastrados</translation>
    </message>
    <message>
        <source>Comando de solcitação do grupo de motoristas cadastrados no sistema</source>
        <translation>Comando de solcitação do grupo de motoristas cadastrados no sistema</translation>
    </message>
    <message>
        <source>Comando de velocidade máxima AVD</source>
        <translation>Comando de velocidade máxima AVD</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade máxima AVD</source>
        <translation>Comando de configurar tempo de análise para velocidade máxima AVD</translation>
    </message>
    <message>
        <source>Comando de disparo de áudio AVD</source>
        <translation>Comando de disparo de áudio AVD</translation>
    </message>
    <message>
        <source>Comando de modo seguro de entradas</source>
        <translation>Comando de modo seguro de entradas</translation>
    </message>
    <message>
        <source>Comando de modo seguro de saídas</source>
        <translation>Comando de modo seguro de saídas</translation>
    </message>
    <message>
        <source>Comando para visualização da senha do motorista</source>
        <translation>Comando para visualização da senha do motorista</translation>
    </message>
    <message>
        <source>Comando para obtenção do layout do grupo de pontos atual</source>
        <translation>Comando para obtenção do layout do grupo de pontos atual</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de macro Td50</source>
        <translation>Comando de upload de sequência de macro Td50</translation>
    </message>
    <message>
        <source>Comando de upload de sequência de pontos de referência</source>
        <translation>Comando de upload de sequência de pontos de referência</translation>
    </message>
    <message>
        <source>Comando para obtenção da lista de motoristas embarcados para um veículo.</source>
        <translation>Comando para obtenção da lista de motoristas embarcados para um veículo.</translation>
    </message>
    <message>
        <source>Comando resetar alarme limpando o perfil de segurança.</source>
        <translation>Comando resetar alarme limpando o perfil de segurança.</translation>
    </message>
    <message>
        <source>Comando resetar alarme mantendo o perfil de segurança.</source>
        <translation>Comando resetar alarme mantendo o perfil de segurança.</translation>
    </message>
    <message>
        <source>Comando para configurar senha de coação.</source>
        <translation>Comando para configurar senha de coação.</translation>
    </message>
    <message>
        <source>Comando para obter a lista de configuração dos grupos de áreas AVD.</source>
        <translation>Comando para obter a lista de configuração dos grupos de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para inserir a configuração do grupo de áreas AVD.</source>
        <translation>Comando para inserir a configuração do grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para obter os layouts dos grupo de áreas AVD.</source>
        <translation>Comando para obter os layouts dos grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para obter os detalhes de um grupo de áreas AVD.</source>
        <translation>Comando para obter os detalhes de um grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para excluir um grupo de áreas AVD.</source>
        <translation>Comando para excluir um grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para inserir um layout de um grupo de áreas AVD.</source>
        <translation>Comando para inserir um layout de um grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para embarcar um layout de um grupo de áreas AVD.</source>
        <translation>Comando para embarcar um layout de um grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando para desembarcar um layout de um grupo de áreas AVD.</source>
        <translation>Comando para desembarcar um layout de um grupo de áreas AVD.</translation>
    </message>
    <message>
        <source>Comando de veículos gerenciadora</source>
        <translation>Comando de veículos gerenciadora</translation>
    </message>
    <message>
        <source>Comando de envio de log de desconexão</source>
        <translation>Comando de envio de log de desconexão</translation>
    </message>
    <message>
        <source>Comando para configurar permissão especial</source>
        <translation>Comando para configurar permissão especial</translation>
    </message>
    <message>
        <source>Comando para inserir ponto de referência de uma ocorrência</source>
        <translation>Comando para inserir ponto de referência de uma ocorrência</translation>
    </message>
    <message>
        <source>Comando para obter lista de sequência de macro Td50</source>
        <translation>Comando para obter lista de sequência de macro Td50</translation>
    </message>
    <message>
        <source>Comando para obter detalhes de sequência de macro Td50</source>
        <translation>Comando para obter detalhes de sequência de macro Td50</translation>
    </message>
    <message>
        <source>Comando para excluir de sequência de macro Td50</source>
        <translation>Comando para excluir de sequência de macro Td50</translation>
    </message>
    <message>
        <source>Comando para embarcar de sequência de macro Td50</source>
        <translation>Comando para embarcar de sequência de macro Td50</translation>
    </message>
    <message>
        <source>Comando para desembarcar de sequência de macro Td50</source>
        <translation>Comando para desembarcar de sequência de macro Td50</translation>
    </message>
    <message>
        <source>Comando para troca de rota em operação</source>
        <translation>Comando para troca de rota em operação</translation>
    </message>
    <message>
        <source>Comando de início de operação sequenciamento macro</source>
        <translation>Comando de início de operação sequenciamento macro</translation>
    </message>
    <message>
        <source>Comando de inserir alerta RVS</source>
        <translation>Comando de inserir alerta RVS</translation>
    </message>
    <message>
        <source>Comando de excluir alerta RVS</source>
        <translation>Comando de excluir alerta RVS</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta RVS</source>
        <translation>Comando de atualizar alerta RVS</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos RVS</source>
        <translation>Comando de associar alerta a veículos RVS</translation>
    </message>
    <message>
        <source>Comando de alertas RVS/LMU-800</source>
        <translation>Comando de alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>Comando de associação de alertas RVS/LMU-800</source>
        <translation>Comando de associação de alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>Comando de inserir alerta Motos</source>
        <translation>Comando de inserir alerta Motos</translation>
    </message>
    <message>
        <source>Comando de excluir alerta Motos</source>
        <translation>Comando de excluir alerta Motos</translation>
    </message>
    <message>
        <source>Comando de atualizar alerta Motos</source>
        <translation>Comando de atualizar alerta Motos</translation>
    </message>
    <message>
        <source>Comando de associar alerta a veículos Motos</source>
        <translation>Comando de associar alerta a veículos Motos</translation>
    </message>
    <message>
        <source>Comando de alertas Motos</source>
        <translation>Comando de alertas Motos</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Motos</source>
        <translation>Comando de associação de alertas Motos</translation>
    </message>
    <message>
        <source>Comando para inserção ou atualização de um motorista</source>
        <translation>Comando para inserção ou atualização de um motorista</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados sobre um motorista</source>
        <translation>Comando de solicitação de dados sobre um motorista</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de motoristas</source>
        <translation>Comando de solicitação da lista de motoristas</translation>
    </message>
    <message>
        <source>Comando para obter as últimas senhas do motorista padrão do veículo.</source>
        <translation>Comando para obter as últimas senhas do motorista padrão do veículo.</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Rondavelia</source>
        <translation>Comando de inserir alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Rondavelia</source>
        <translation>Comando de excluir alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Rondavelia</source>
        <translation>Comando de atualizar alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Rondavelia</source>
        <translation>Comando de associação de alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de alertas Rondavelia</source>
        <translation>Comando de alertas Rondavelia</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Mirabeck Light</source>
        <translation>Comando de inserir alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Mirabeck Light</source>
        <translation>Comando de excluir alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Mirabeck Light</source>
        <translation>Comando de atualizar alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Mirabeck Light</source>
        <translation>Comando de associação de alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de alertas Mirabeck Light</source>
        <translation>Comando de alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Comando de definir teste de pânico para veiculo executado com sucesso</source>
        <translation>Comando de definir teste de pânico para veiculo executado com sucesso</translation>
    </message>
    <message>
        <source>Comando de inserir alertas Tavrin Caminhoneiro</source>
        <translation>Comando de inserir alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de excluir alertas Tavrin Caminhoneiro</source>
        <translation>Comando de excluir alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de atualizar alertas Tavrin Caminhoneiro</source>
        <translation>Comando de atualizar alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Comando de associação de alertas Tavrin Caminhoneiro</source>
        <translation>Comando de associação de alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Layout TMS3 Embarcado com Sucesso</source>
        <translation>Layout TMS3 Embarcado com Sucesso</translation>
    </message>
    <message>
        <source>Comando de clientes frame</source>
        <translation>Comando de clientes frame</translation>
    </message>
    <message>
        <source>Perfil salvo com sucesso.</source>
        <translation>Perfil salvo com sucesso.</translation>
    </message>
    <message>
        <source>Atualização realizada com sucesso</source>
        <translation>Atualização realizada com sucesso</translation>
    </message>
    <message>
        <source>Perfil removido com sucesso</source>
        <translation>Perfil removido com sucesso</translation>
    </message>
    <message>
        <source>Embarque de Layout de Rotograma Falado enviado</source>
        <translation>Embarque de Layout de Rotograma Falado enviado</translation>
    </message>
    <message>
        <source>Desembarque de Layout de Rotograma Falado enviado</source>
        <translation>Desembarque de Layout de Rotograma Falado enviado</translation>
    </message>
    <message>
        <source>Notificação concluida com sucesso</source>
        <translation>Notificação concluida com sucesso</translation>
    </message>
    <message>
        <source>Comando de solicitação de áreas</source>
        <translation>Comando de solicitação de áreas</translation>
    </message>
    <message>
        <source>Falha ao carregar areas circulares</source>
        <translation>Falha ao carregar areas circulares</translation>
    </message>
    <message>
        <source>Excluir área circular</source>
        <translation>Excluir área circular</translation>
    </message>
    <message>
        <source>Autenticar áreas online</source>
        <translation>Autenticar áreas online</translation>
    </message>
    <message>
        <source>Comando de inserir área com descrição</source>
        <translation>Comando de inserir área com descrição</translation>
    </message>
    <message>
        <source>Comando de inserir área circular</source>
        <translation>Comando de inserir área circular</translation>
    </message>
    <message>
        <source>Comando para obter as configurações do login do usuário</source>
        <translation>Comando para obter as configurações do login do usuário</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Obter justificativa</source>
        <translation>Obter justificativa</translation>
    </message>
    <message>
        <source>Atualizar justificativa</source>
        <translation>Atualizar justificativa</translation>
    </message>
    <message>
        <source>Apagar justificativa</source>
        <translation>Apagar justificativa</translation>
    </message>
    <message>
        <source>Lista de macros para manutenção de ponto</source>
        <translation>Lista de macros para manutenção de ponto</translation>
    </message>
    <message>
        <source>Inserção manual de macro</source>
        <translation>Inserção manual de macro</translation>
    </message>
    <message>
        <source>Remoção manual de macro</source>
        <translation>Remoção manual de macro</translation>
    </message>
    <message>
        <source>Obter Frase</source>
        <translation>Obter Frase</translation>
    </message>
    <message>
        <source>Atualizar Frase</source>
        <translation>Atualizar Frase</translation>
    </message>
    <message>
        <source>Apagar Frase</source>
        <translation>Apagar Frase</translation>
    </message>
    <message>
        <source>Comando para buscar o valor da área minima</source>
        <translation>Comando para buscar o valor da área minima</translation>
    </message>
    <message>
        <source>Comando para buscar rotas</source>
        <translation>Comando para buscar rotas</translation>
    </message>
    <message>
        <source>Comando para excluir rota</source>
        <translation>Comando para excluir rota</translation>
    </message>
    <message>
        <source>Comando para inserir/alterar rota</source>
        <translation>Comando para inserir/alterar rota</translation>
    </message>
    <message>
        <source>Comando token de video de ocorrencia</source>
        <translation>Comando token de video de ocorrencia</translation>
    </message>
    <message>
        <source>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </source>
        <translation>A versao corrente do software nao e mais aceita. Por favor atualize para a versao </translation>
    </message>
    <message>
        <source>Resposta de comando não definida</source>
        <translation>Resposta de comando não definida</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Não foi possível fazer a conexão. Tente novamente.</source>
        <translation>Não foi possível fazer a conexão. Tente novamente.</translation>
    </message>
    <message>
        <source>Comando expirado</source>
        <translation>Comando expirado</translation>
    </message>
    <message>
        <source>Pop-up</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Obtendo dados: Clientes</source>
        <translation>Obtendo dados: Clientes</translation>
    </message>
    <message>
        <source>Obtendo dados: Atuadores</source>
        <translation>Obtendo dados: Atuadores</translation>
    </message>
    <message>
        <source>Obtendo dados: Veículos</source>
        <translation>Obtendo dados: Veículos</translation>
    </message>
    <message>
        <source>Obtendo dados: últimas posições dos veículos</source>
        <translation>Obtendo dados: últimas posições dos veículos</translation>
    </message>
    <message>
        <source>Obtendo dados: Ocorrências pendentes</source>
        <translation>Obtendo dados: Ocorrências pendentes</translation>
    </message>
    <message>
        <source>Obtendo dados: Cadastro de relatórios</source>
        <translation>Obtendo dados: Cadastro de relatórios</translation>
    </message>
    <message>
        <source>Imagem Motorista</source>
        <translation>Imagem Motorista</translation>
    </message>
    <message>
        <source>Erro ao obter a imagem do motorista.</source>
        <translation>Erro ao obter a imagem do motorista.</translation>
    </message>
    <message>
        <source>Associar Veiculos com o Grupo</source>
        <translation>Associar Veiculos com o Grupo</translation>
    </message>
    <message>
        <source>Erro ao fazer a associacao.</source>
        <translation>Erro ao fazer a associacao.</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Arquivo salvo em </translation>
    </message>
    <message>
        <source>Salvar o relatório no arquivo</source>
        <translation>Salvar o relatório no arquivo</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Erro grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar %1 bytes.</source>
        <translation>Erro de alocação de memória. Tentando carregar %1 bytes.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Não foi possível descompactar o relatório recebido.</source>
        <translation>Não foi possível descompactar o relatório recebido.</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao gravar o arquivo:</source>
        <translation>Ocorreu um erro ao gravar o arquivo:</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo! Deseja tentar novamente?</source>
        <translation>Não foi possível salvar o arquivo! Deseja tentar novamente?</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo!</source>
        <translation>Não foi possível salvar o arquivo!</translation>
    </message>
    <message>
        <source>Comando de ajuste do horímetro</source>
        <translation>Comando de ajuste do horímetro</translation>
    </message>
    <message>
        <source>Comando de velocidade mínima AVD</source>
        <translation>Comando de velocidade mínima AVD</translation>
    </message>
    <message>
        <source>Comando de configurar tempo de análise para velocidade mínima AVD</source>
        <translation>Comando de configurar tempo de análise para velocidade mínima AVD</translation>
    </message>
    <message>
        <source>Imagem do mapa</source>
        <translation>Imagem do mapa</translation>
    </message>
    <message>
        <source>Erro ao obter imagem do mapa.</source>
        <translation>Erro ao obter imagem do mapa.</translation>
    </message>
    <message>
        <source>Grupo Atual</source>
        <translation>Grupo Atual</translation>
    </message>
    <message>
        <source>Nenhum grupo de pontos embarcado.</source>
        <translation>Nenhum grupo de pontos embarcado.</translation>
    </message>
    <message>
        <source>Layout Atual</source>
        <translation>Layout Atual</translation>
    </message>
    <message>
        <source>Ação Embarcada Atual</source>
        <translation>Ação Embarcada Atual</translation>
    </message>
    <message>
        <source>Inserir login</source>
        <translation>Inserir login</translation>
    </message>
    <message>
        <source>Erro ao inserir login.</source>
        <translation>Erro ao inserir login.</translation>
    </message>
    <message>
        <source>Associar Grupos de Veiculos com o Login</source>
        <translation>Associar Grupos de Veiculos com o Login</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado.</source>
        <translation>Nenhum layout AVL embarcado.</translation>
    </message>
    <message>
        <source>Obtendo dados: Autorização do chat</source>
        <translation>Obtendo dados: Autorização do chat</translation>
    </message>
    <message>
        <source>Evento desconhecido</source>
        <translation>Evento desconhecido</translation>
    </message>
    <message>
        <source>Cliente inserido ou alterado</source>
        <translation>Cliente inserido ou alterado</translation>
    </message>
    <message>
        <source>Veículo inserido ou alterado</source>
        <translation>Veículo inserido ou alterado</translation>
    </message>
    <message>
        <source>Cliente removido</source>
        <translation>Cliente removido</translation>
    </message>
    <message>
        <source>Veículo removido</source>
        <translation>Veículo removido</translation>
    </message>
    <message>
        <source>Posição de veículo</source>
        <translation>Posição de veículo</translation>
    </message>
    <message>
        <source>Nova ocorrência</source>
        <translation>Nova ocorrência</translation>
    </message>
    <message>
        <source>Atualização de ocorrência</source>
        <translation>Atualização de ocorrência</translation>
    </message>
    <message>
        <source>Notificação</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>%1 (evento %2)</source>
        <translation>%1 (evento %2)</translation>
    </message>
    <message>
        <source>Resposta do login</source>
        <translation>Resposta do login</translation>
    </message>
    <message>
        <source>Login da conexão de eventos</source>
        <translation>Login da conexão de eventos</translation>
    </message>
    <message>
        <source>a resposta do servidor não pôde ser lida.</source>
        <translation>a resposta do servidor não pôde ser lida.</translation>
    </message>
    <message>
        <source>Comando de manipular grupo de pontos alvo</source>
        <translation>Comando de manipular grupo de pontos alvo</translation>
    </message>
    <message>
        <source>Comando de solicitação de um ponto de referência</source>
        <translation>Comando de solicitação de um ponto de referência</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens TMCD</source>
        <translation>Comando de solicitação de mensagens TMCD</translation>
    </message>
    <message>
        <source>Comando de bloqueio gradual</source>
        <translation>Comando de bloqueio gradual</translation>
    </message>
    <message>
        <source>Comando de fuso horário TD50</source>
        <translation>Comando de fuso horário TD50</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de posições com imagem</source>
        <translation>Comando de solicitação da lista de posições com imagem</translation>
    </message>
    <message>
        <source>Comando de solicitação de macro TD50 atual</source>
        <translation>Comando de solicitação de macro TD50 atual</translation>
    </message>
    <message>
        <source>Comando de solicitação de filtros de motorista</source>
        <translation>Comando de solicitação de filtros de motorista</translation>
    </message>
    <message>
        <source>Comando de associar motoristas a veículo</source>
        <translation>Comando de associar motoristas a veículo</translation>
    </message>
    <message>
        <source>Comando de desassociar motoristas de veículo</source>
        <translation>Comando de desassociar motoristas de veículo</translation>
    </message>
    <message>
        <source>Comando de solicitação da configuração de grupo de pontos</source>
        <translation>Comando de solicitação da configuração de grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de inserir configuração de grupo de pontos</source>
        <translation>Comando de inserir configuração de grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts de grupo de pontos</source>
        <translation>Comando de solicitação de layouts de grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de inserir layout de grupo de pontos</source>
        <translation>Comando de inserir layout de grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes do layout de grupo de pontos</source>
        <translation>Comando de solicitação de detalhes do layout de grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de embarcar layout de grupo de pontos</source>
        <translation>Comando de embarcar layout de grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout de grupo de pontos</source>
        <translation>Comando de desembarcar layout de grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de excluir layout de grupo de pontos</source>
        <translation>Comando de excluir layout de grupo de pontos</translation>
    </message>
    <message>
        <source>Comando de solicitação de contra-senha MTC600</source>
        <translation>Comando de solicitação de contra-senha MTC600</translation>
    </message>
    <message>
        <source>Comando de decodificar senha</source>
        <translation>Comando de decodificar senha</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens de áudio AVD</source>
        <translation>Comando de solicitação de mensagens de áudio AVD</translation>
    </message>
    <message>
        <source>Comando de solicitação de um motorista</source>
        <translation>Comando de solicitação de um motorista</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos de referência embarcados AVD</source>
        <translation>Comando de solicitação de pontos de referência embarcados AVD</translation>
    </message>
    <message>
        <source>Comando de registrar logout</source>
        <translation>Comando de registrar logout</translation>
    </message>
    <message>
        <source>Comando de configurar cor do ícone dos veículos</source>
        <translation>Comando de configurar cor do ícone dos veículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de motoristas</source>
        <translation>Comando de solicitação de motoristas</translation>
    </message>
    <message>
        <source>Comando de atualizar teste de pânico</source>
        <translation>Comando de atualizar teste de pânico</translation>
    </message>
    <message>
        <source>Comando de consulta de login de gerenciadora</source>
        <translation>Comando de consulta de login de gerenciadora</translation>
    </message>
    <message>
        <source>Comando de solicitação de autorização do chat</source>
        <translation>Comando de solicitação de autorização do chat</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos em teste de pânico</source>
        <translation>Comando de solicitação de veículos em teste de pânico</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de feriados</source>
        <translation>Comando de solicitação de grupos de feriados</translation>
    </message>
    <message>
        <source>Comando de solicitação de feriados</source>
        <translation>Comando de solicitação de feriados</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar grupo de feriados</source>
        <translation>Comando de inserir ou atualizar grupo de feriados</translation>
    </message>
    <message>
        <source>Comando de solicitação de relatórios de tempo de direção gerados</source>
        <translation>Comando de solicitação de relatórios de tempo de direção gerados</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar layout de teclado TMS3</source>
        <translation>Comando de inserir ou atualizar layout de teclado TMS3</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts TMS3</source>
        <translation>Comando de solicitação de layouts TMS3</translation>
    </message>
    <message>
        <source>Comando de solicitação de detalhes de layout TMS3</source>
        <translation>Comando de solicitação de detalhes de layout TMS3</translation>
    </message>
    <message>
        <source>Comando de excluir layout de teclado TMS3</source>
        <translation>Comando de excluir layout de teclado TMS3</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos com layout TMS3 embarcado</source>
        <translation>Comando de solicitação de veículos com layout TMS3 embarcado</translation>
    </message>
    <message>
        <source>Comando de desembarcar layout TMS3</source>
        <translation>Comando de desembarcar layout TMS3</translation>
    </message>
    <message>
        <source>Comando de fuso horário TMS3</source>
        <translation>Comando de fuso horário TMS3</translation>
    </message>
    <message>
        <source>Comando de decodificar senha TMS3</source>
        <translation>Comando de decodificar senha TMS3</translation>
    </message>
    <message>
        <source>Comando de solicitação de layout TMS3 atual</source>
        <translation>Comando de solicitação de layout TMS3 atual</translation>
    </message>
    <message>
        <source>Comando de solicitação de tipos de tempo de direção</source>
        <translation>Comando de solicitação de tipos de tempo de direção</translation>
    </message>
    <message>
        <source>Comando de solicitação de macros TD50</source>
        <translation>Comando de solicitação de macros TD50</translation>
    </message>
    <message>
        <source>Comando de definir tipo de tempo de direção de macro TD50</source>
        <translation>Comando de definir tipo de tempo de direção de macro TD50</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar agendamento de relatório</source>
        <translation>Comando de inserir ou atualizar agendamento de relatório</translation>
    </message>
    <message>
        <source>Comando de solicitação de agendamentos de relatório</source>
        <translation>Comando de solicitação de agendamentos de relatório</translation>
    </message>
    <message>
        <source>Comando de decodificar senha TAVMDT</source>
        <translation>Comando de decodificar senha TAVMDT</translation>
    </message>
    <message>
        <source>Comando de gerar contra-senha TAVMDT</source>
        <translation>Comando de gerar contra-senha TAVMDT</translation>
    </message>
    <message>
        <source>Comando de solicitação de logins com restrição</source>
        <translation>Comando de solicitação de logins com restrição</translation>
    </message>
    <message>
        <source>Comando de solicitação de perfis de restrição</source>
        <translation>Comando de solicitação de perfis de restrição</translation>
    </message>
    <message>
        <source>Comando de solicitação de IPs de restrição</source>
        <translation>Comando de solicitação de IPs de restrição</translation>
    </message>
    <message>
        <source>Comando de solicitação de notificações</source>
        <translation>Comando de solicitação de notificações</translation>
    </message>
    <message>
        <source>Comando de solicitação de notificações não concluídas</source>
        <translation>Comando de solicitação de notificações não concluídas</translation>
    </message>
    <message>
        <source>Comando de solicitação da imagem do mapa por coordenadas</source>
        <translation>Comando de solicitação da imagem do mapa por coordenadas</translation>
    </message>
    <message>
        <source>Comando de inserir grupo de veículos</source>
        <translation>Comando de inserir grupo de veículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos</source>
        <translation>Comando de solicitação de grupos de veículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos de grupo de veículos</source>
        <translation>Comando de solicitação de veículos de grupo de veículos</translation>
    </message>
    <message>
        <source>Comando de associar veículos a grupo de veículos</source>
        <translation>Comando de associar veículos a grupo de veículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de veículos selecionados de grupo de veículos</source>
        <translation>Comando de solicitação de veículos selecionados de grupo de veículos</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de veículos</source>
        <translation>Comando de excluir grupo de veículos</translation>
    </message>
    <message>
        <source>Comando de verificar logins antes de excluir grupo de veículos</source>
        <translation>Comando de verificar logins antes de excluir grupo de veículos</translation>
    </message>
    <message>
        <source>Comando de definir ações do rotograma falado</source>
        <translation>Comando de definir ações do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de atualizar grupo de veículos</source>
        <translation>Comando de atualizar grupo de veículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos do login</source>
        <translation>Comando de solicitação de grupos de veículos do login</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos de veículos selecionados do login</source>
        <translation>Comando de solicitação de grupos de veículos selecionados do login</translation>
    </message>
    <message>
        <source>Comando de associar grupos de veículos a login</source>
        <translation>Comando de associar grupos de veículos a login</translation>
    </message>
    <message>
        <source>Comando de solicitação de subgrupos de grupo de veículos</source>
        <translation>Comando de solicitação de subgrupos de grupo de veículos</translation>
    </message>
    <message>
        <source>Comando de solicitação de ocorrências pendentes de um veículo</source>
        <translation>Comando de solicitação de ocorrências pendentes de um veículo</translation>
    </message>
    <message>
        <source>Comando de associar ponto ou área a grupo do rotograma falado</source>
        <translation>Comando de associar ponto ou área a grupo do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de inserir regra de tempo de direção</source>
        <translation>Comando de inserir regra de tempo de direção</translation>
    </message>
    <message>
        <source>Comando de solicitação de regras de tempo de direção</source>
        <translation>Comando de solicitação de regras de tempo de direção</translation>
    </message>
    <message>
        <source>Comando de solicitação da lista de idiomas</source>
        <translation>Comando de solicitação da lista de idiomas</translation>
    </message>
    <message>
        <source>Comando para salvar as configurações do login do usuário</source>
        <translation>Comando para salvar as configurações do login do usuário</translation>
    </message>
    <message>
        <source>Comando de decodificar senha MSC830</source>
        <translation>Comando de decodificar senha MSC830</translation>
    </message>
    <message>
        <source>Comando de gerar contra-senha MSC830</source>
        <translation>Comando de gerar contra-senha MSC830</translation>
    </message>
    <message>
        <source>Comando de solicitação de justificativas de ausência</source>
        <translation>Comando de solicitação de justificativas de ausência</translation>
    </message>
    <message>
        <source>Comando de salvar, editar ou excluir ausência</source>
        <translation>Comando de salvar, editar ou excluir ausência</translation>
    </message>
    <message>
        <source>Comando de solicitação de ausências</source>
        <translation>Comando de solicitação de ausências</translation>
    </message>
    <message>
        <source>Comando de alterar regra de tempo de direção</source>
        <translation>Comando de alterar regra de tempo de direção</translation>
    </message>
    <message>
        <source>Comando de salvar ou editar grupo de motoristas</source>
        <translation>Comando de salvar ou editar grupo de motoristas</translation>
    </message>
    <message>
        <source>Comando de excluir grupo de motoristas</source>
        <translation>Comando de excluir grupo de motoristas</translation>
    </message>
    <message>
        <source>Comando de solicitação de motoristas de grupo</source>
        <translation>Comando de solicitação de motoristas de grupo</translation>
    </message>
    <message>
        <source>Comando de solicitação de dados dos motoristas</source>
        <translation>Comando de solicitação de dados dos motoristas</translation>
    </message>
    <message>
        <source>Comando de definir grupo de motoristas</source>
        <translation>Comando de definir grupo de motoristas</translation>
    </message>
    <message>
        <source>Comando de solicitação de regras de tempo de direção por grupo</source>
        <translation>Comando de solicitação de regras de tempo de direção por grupo</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos da regra (1)</source>
        <translation>Comando de solicitação de grupos da regra (1)</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos da regra (2)</source>
        <translation>Comando de solicitação de grupos da regra (2)</translation>
    </message>
    <message>
        <source>Comando de inserir grupo em regra</source>
        <translation>Comando de inserir grupo em regra</translation>
    </message>
    <message>
        <source>Comando de registro de rastreabilidade</source>
        <translation>Comando de registro de rastreabilidade</translation>
    </message>
    <message>
        <source>Comando de solicitação do contexto visual</source>
        <translation>Comando de solicitação do contexto visual</translation>
    </message>
    <message>
        <source>Comando de registrar download de relatório de tempo de direção</source>
        <translation>Comando de registrar download de relatório de tempo de direção</translation>
    </message>
    <message>
        <source>Comando de solicitação de setas de área</source>
        <translation>Comando de solicitação de setas de área</translation>
    </message>
    <message>
        <source>Comando de inserir ou atualizar seta</source>
        <translation>Comando de inserir ou atualizar seta</translation>
    </message>
    <message>
        <source>Comando de solicitação de embarque do rotograma falado</source>
        <translation>Comando de solicitação de embarque do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de autenticar setas de área</source>
        <translation>Comando de autenticar setas de área</translation>
    </message>
    <message>
        <source>Comando de travar layout TD50</source>
        <translation>Comando de travar layout TD50</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts do rotograma falado</source>
        <translation>Comando de solicitação de layouts do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de embarcar rota</source>
        <translation>Comando de embarcar rota</translation>
    </message>
    <message>
        <source>Comando de desembarcar rota</source>
        <translation>Comando de desembarcar rota</translation>
    </message>
    <message>
        <source>Comando de ativar ou desativar regra de tempo de direção</source>
        <translation>Comando de ativar ou desativar regra de tempo de direção</translation>
    </message>
    <message>
        <source>Comando de inserir ou renomear grupo do rotograma falado</source>
        <translation>Comando de inserir ou renomear grupo do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de excluir grupo do rotograma falado</source>
        <translation>Comando de excluir grupo do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de solicitação de layouts de rotograma falado</source>
        <translation>Comando de solicitação de layouts de rotograma falado</translation>
    </message>
    <message>
        <source>Comando de solicitação de grupos do rotograma falado</source>
        <translation>Comando de solicitação de grupos do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de inserir ou renomear layout de rotograma falado</source>
        <translation>Comando de inserir ou renomear layout de rotograma falado</translation>
    </message>
    <message>
        <source>Comando de excluir layout de rotograma falado</source>
        <translation>Comando de excluir layout de rotograma falado</translation>
    </message>
    <message>
        <source>Comando de solicitação de mensagens do rotograma falado</source>
        <translation>Comando de solicitação de mensagens do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de solicitação de pontos e áreas dos grupos do rotograma falado</source>
        <translation>Comando de solicitação de pontos e áreas dos grupos do rotograma falado</translation>
    </message>
    <message>
        <source>Comando de veí­culos</source>
        <translation>Comando de veí­culos</translation>
    </message>
</context>
<context>
    <name>configGrupos</name>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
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
        <translation>O driver sqlite não está disponível.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao tentar abrir a base em memória.
Detalhes: </source>
        <translation>Erro ao tentar abrir a base em memória.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro
Detalhes: </source>
        <translation>Erro
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao limpar a tabela %1.
Detalhes: </source>
        <translation>Erro ao limpar a tabela %1.
Detalhes: </translation>
    </message>
    <message>
        <source>Tabela desconhecida.</source>
        <translation>Tabela desconhecida.</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela motorista.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo_posicao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela cliente.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao popular tabela timezone</source>
        <translation>Erro ao popular tabela timezone</translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela idioma.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela idioma.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao criar tabela </source>
        <translation>Erro ao criar tabela </translation>
    </message>
    <message>
        <source>Erro ao atualizar a tabela veiculo.
Detalhes: </source>
        <translation>Erro ao atualizar a tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao criar indices na base local.
Detalhes: </source>
        <translation>Erro ao criar indices na base local.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela veiculo_posicao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela cliente.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia em getOcorrencias.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para resumo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para verificar se há pânico.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter ultimo video de ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de %1.
Detalhes: </source>
        <translation>Não foi possível excluir de %1.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela %1.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela %1.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao gravar a transação na base local.
Detalhes: </source>
        <translation>Erro ao gravar a transação na base local.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o veículo.
Detalhes: </source>
        <translation>Não foi possível excluir o veículo.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o cliente.
Detalhes: </source>
        <translation>Não foi possível excluir o cliente.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela atuador
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela atuador
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela relatorio_posicoes
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela rota.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontos_rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela mensagem_teclado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela relatorio.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela relatorio.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela acao_embarcada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macro_teclado_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela detalhe_macro_teclado_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_teclado_td50.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_teclado_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_macro_td50.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_macro_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_macro_td50.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_macro_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela acao_embarcada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao alterar dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Erro ao alterar dados na tabela acao_embarcada_mtc600.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela acao_embarcada_mtc600.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_acao_mtc600.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_acao_mtc600.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela grupoMotorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela logins.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela logins.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta login_veiculos.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta login_veiculos.
Detalhes: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela filial.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela filial.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela login.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela login_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar a ocorrência.
Detalhes: </source>
        <translation>Não foi possível atualizar a ocorrência.
Detalhes: </translation>
    </message>
    <message>
        <source>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </source>
        <translation>Nao foi possivel atualizar o status de video da ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ocorrencia.
Detalhes: </source>
        <translation>Não foi possível excluir a ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontos_area.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontos_area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela login.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela atuador.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela atuador.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela grupo_comando.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela grupo_comando.
Detalhes: </translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[excluído]</translation>
    </message>
    <message>
        <source>[login]</source>
        <translation>[login]</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela relatorio.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela relatorio.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela motorista.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao deletar motoristas da tabela motorista.
Detalhes: </source>
        <translation>Erro ao deletar motoristas da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao deletar motorista da tabela motorista.
Detalhes: </source>
        <translation>Erro ao deletar motorista da tabela motorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela filial.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela filial.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela grupoMotorista.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao atualizar dados na tabela veiculo.
Detalhes: </source>
        <translation>Erro ao atualizar dados na tabela veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </source>
        <translation>Erro ao obter dados na consulta Eventos_veículos.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o evento.
Detalhes: </source>
        <translation>Não foi possível excluir o evento.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de evento_veiculo.
Detalhes: </source>
        <translation>Não foi possível excluir de evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela eventos.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela eventos.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela evento_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </source>
        <translation>Erro ao verificar se existe ponto de referencia embarcado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela mensagem_teclado.
Detalhes: </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Bateria</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Ponto Ref. Emb.</source>
        <translation>Ponto Ref. Emb.</translation>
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
        <translation>Erro ao obter dados da tabela relatorio_posicoes.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela feriado_grupo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela tipo_macro_tempo_direcao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Identificador inválido: '%1'</source>
        <translation>Identificador inválido: '%1'</translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela tipo_macro_tempo_direcao.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela sequenciamento_macros.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela macro_teclado_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter mttdtmttoid da tabela macro_teclado_td50.
Detalhes: </source>
        <translation>Erro ao obter mttdtmttoid da tabela macro_teclado_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontosReferenciaEmbarcadosAvd.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontosReferenciaEmbarcadosAvd.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_acao_embarcada_mtc600.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_TMS3.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macros_TMS3.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macros_detalhe_TMS3.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macros_detalhe_TMS3.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela macros_TMS3.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela macros_TMS3.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela macros_detalhe_TMS3.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela macros_detalhe_TMS3.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosAvd.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela pontosReferenciaEmbarcadosAvd.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela justificativa.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela justificativa.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela justificativa.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela justificativa.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela audioAvd.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela audioAvd.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela rota.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela audioAvd.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela audioAvd.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_avd.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area_avd.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_rota.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontos_rota.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_avd.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela area_avd.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível atualizar o login em memória.
Detalhes: </source>
        <translation>Não foi possível atualizar o login em memória.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir o login.
Detalhes: </source>
        <translation>Não foi possível excluir o login.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de login_veiculo.
Detalhes: </source>
        <translation>Não foi possível excluir de login_veiculo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela veiculo_gerenciadora.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela acao_embarcada_mtc600.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_grupo_ponto.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela layout_grupo_ponto.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela layout_teclado_td50.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela layout_teclado_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela detalhe_macro_teclado_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de layout_macro_td50.
Detalhes: </source>
        <translation>Não foi possível excluir de layout_macro_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela area_circular.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela area_circular.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela area_circular.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela area_circular.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a ponto_referencia.
Detalhes: </source>
        <translation>Não foi possível excluir a ponto_referencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir a area_avd.
Detalhes: </source>
        <translation>Não foi possível excluir a area_avd.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela macro_teclado_td50_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir/apagar dados na tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Erro ao inserir/apagar dados na tabela macro_teclado_td50_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela macro_teclado_td50_atual.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela macro_teclado_td50_atual.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de detalhe_macro_teclado_td50.
Detalhes: </source>
        <translation>Não foi possível excluir de detalhe_macro_teclado_td50.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </source>
        <translation>Não foi possível excluir de macro relacionada com o botão.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </source>
        <translation>Não foi possível excluir de macro principal relacionada com o botão.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela feriado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </source>
        <translation>Erro ao inserir dados na tabela feriado_grupo.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela feriado.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela feriado.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_mtc600.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela acao_mtc600.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao excluir dados na tabela acao_embarcada_mtc600.
Detalhes: </source>
        <translation>Erro ao excluir dados na tabela acao_embarcada_mtc600.
Detalhes: </translation>
    </message>
    <message>
        <source>Erro ao obter dados da tabela pontos_area.
Detalhes: </source>
        <translation>Erro ao obter dados da tabela pontos_area.
Detalhes: </translation>
    </message>
    <message>
        <source>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </source>
        <translation>Não foi possível excluir as ocorrencia do veículo.
Detalhes: </translation>
    </message>
    <message>
        <source>[não carregado]</source>
        <translation>[não carregado]</translation>
    </message>
    <message>
        <source>Municí­pio</source>
        <translation>Municí­pio</translation>
    </message>
</context>
<context>
    <name>dialogoLayoutEmbarcado</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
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
        <translation>Digite o texto para busca abaixo:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Layout de pontos:</source>
        <translation>Layout de pontos:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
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
    <name>dlgCadAcaoEmbarcadaDetalheMTC600</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Itens de análise</source>
        <translation>Itens de análise</translation>
    </message>
    <message>
        <source>Tempo de ativação:</source>
        <translation>Tempo de ativação:</translation>
    </message>
    <message>
        <source>Módulos</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Ações</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Atuação</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Ações:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgCadAusencia</name>
    <message>
        <source>Justificativas de Ausência</source>
        <translation>Justificativas de Ausência</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Data Final</translation>
    </message>
    <message>
        <source>Tipo de Ausência</source>
        <translation>Tipo de Ausência</translation>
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
        <translation>Tabela de Feriados</translation>
    </message>
    <message>
        <source>Nome da Tabela de Feriados:</source>
        <translation>Nome da Tabela de Feriados:</translation>
    </message>
    <message>
        <source>Feriados:</source>
        <translation>Feriados:</translation>
    </message>
    <message>
        <source>Data (dd/mm/aaaa)</source>
        <translation>Data (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>Feriado</source>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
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
        <translation>Tabelas de Feriados</translation>
    </message>
    <message>
        <source>Tabela de Feriado</source>
        <translation>Tabela de Feriado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>dlgCadGrupoTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tempo de Direção - Regras</translation>
    </message>
    <message>
        <source>Regra Ativa</source>
        <translation>Regra Ativa</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Grupos de veículos:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Veículos disponíveis</source>
        <translation>Veículos disponíveis</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Vincular</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Veículos vinculados</source>
        <translation>Veículos vinculados</translation>
    </message>
</context>
<context>
    <name>dlgCadJustificativaPopUp</name>
    <message>
        <source>Cadastro de Justificativas</source>
        <translation>Cadastro de Justificativas</translation>
    </message>
    <message>
        <source>Dados Justificativa</source>
        <translation>Dados Justificativa</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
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
        <translation>Cadastro de Justificativas</translation>
    </message>
    <message>
        <source>Lista de Justificativas:</source>
        <translation>Lista de Justificativas:</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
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
        <translation>Layouts de ações:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Ações:</translation>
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
        <translation>Ações embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Lista de layouts de macros TD50:</source>
        <translation>Lista de layouts de macros TD50:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>E&amp;mbarcar</source>
        <translation>E&amp;mbarcar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Mirabeck</source>
        <translation>Recurso disponível para classes Mirabeck</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Conteúdo macro:</source>
        <translation>Conteúdo macro:</translation>
    </message>
    <message>
        <source>Raízes</source>
        <translation>Raízes</translation>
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
        <translation>Atalho:</translation>
    </message>
    <message>
        <source>Próx. macro:</source>
        <translation>Próx. macro:</translation>
    </message>
    <message>
        <source>Enviar tela</source>
        <translation>Enviar tela</translation>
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
        <translation>Limpar Macro</translation>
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
        <translation>Lista de macros TD50:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgCadMotorista</name>
    <message>
        <source>Cadastro de Motoristas</source>
        <translation>Cadastro de Motoristas</translation>
    </message>
    <message>
        <source>Lista de motoristas:</source>
        <translation>Lista de motoristas:</translation>
    </message>
    <message>
        <source>Filtro: </source>
        <translation>Filtro: </translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inativos</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
</context>
<context>
    <name>dlgCadSequenciaMacroTd50</name>
    <message>
        <source>Sequência de macro TD50/TavMDT</source>
        <translation>Sequência de macro TD50/TavMDT</translation>
    </message>
    <message>
        <source>Lista de sequenciamento de macro:</source>
        <translation>Lista de sequenciamento de macro:</translation>
    </message>
    <message>
        <source>Filtro:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Enviar sequência</source>
        <translation>Enviar sequência</translation>
    </message>
    <message>
        <source>Lista de veículos embarcados:</source>
        <translation>Lista de veículos embarcados:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descrição:</translation>
    </message>
</context>
<context>
    <name>dlgCadTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tempo de Direção - Regras</translation>
    </message>
    <message>
        <source>&amp;Nome</source>
        <translation>&amp;Nome</translation>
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
        <translation>&amp;Descanso do dia anterior</translation>
    </message>
    <message>
        <source>&amp;Tempo máximo de dirigibilidade diária</source>
        <translation>&amp;Tempo máximo de dirigibilidade diária</translation>
    </message>
    <message>
        <source>&amp;Paradas para descanso</source>
        <translation>&amp;Paradas para descanso</translation>
    </message>
    <message>
        <source>Tempo máximo de dirigibilidade &amp;contínua</source>
        <translation>Tempo máximo de dirigibilidade &amp;contínua</translation>
    </message>
    <message>
        <source>Número máximo de j&amp;ornadas na semana</source>
        <translation>Número máximo de j&amp;ornadas na semana</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Tempo &amp;mínimo de descanso semanal</source>
        <translation>Tempo &amp;mínimo de descanso semanal</translation>
    </message>
    <message>
        <source>Tempo para &amp;identificação de troca de jornada</source>
        <translation>Tempo para &amp;identificação de troca de jornada</translation>
    </message>
    <message>
        <source>Tempo de parada para &amp;almoço</source>
        <translation>Tempo de parada para &amp;almoço</translation>
    </message>
    <message>
        <source>Horas Trabalhadas na Semana</source>
        <translation>Horas Trabalhadas na Semana</translation>
    </message>
    <message>
        <source>Horas Dirigidas na Semana</source>
        <translation>Horas Dirigidas na Semana</translation>
    </message>
    <message>
        <source>Desconsiderar refeição para jornadas curtas</source>
        <translation>Desconsiderar refeição para jornadas curtas</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição</source>
        <translation>Limite da jornada total para desconsiderar refeição</translation>
    </message>
    <message>
        <source>Habilitar Troca de Turno</source>
        <translation>Habilitar Troca de Turno</translation>
    </message>
    <message>
        <source>Limite de tempo para considerar Troca de Turno</source>
        <translation>Limite de tempo para considerar Troca de Turno</translation>
    </message>
    <message>
        <source>Hora Extra Permitida (somente tablet)</source>
        <translation>Hora Extra Permitida (somente tablet)</translation>
    </message>
    <message>
        <source>Contabilizar tempo de espera na jornada</source>
        <translation>Contabilizar tempo de espera na jornada</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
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
        <translation>Tempo de Direção - Configuração de Macros</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Escolha o estilo das janelas:</source>
        <translation>Escolha o estilo das janelas:</translation>
    </message>
    <message>
        <source>Configuração do grid</source>
        <translation>Configuração do grid</translation>
    </message>
    <message>
        <source>Cor sem sinal:</source>
        <translation>Cor sem sinal:</translation>
    </message>
    <message>
        <source>Cor ocorrência:</source>
        <translation>Cor ocorrência:</translation>
    </message>
    <message>
        <source>Tempo análise sem sinal (min):</source>
        <translation>Tempo análise sem sinal (min):</translation>
    </message>
    <message>
        <source>Configuração de som</source>
        <translation>Configuração de som</translation>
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
        <translation>Pânico:</translation>
    </message>
    <message>
        <source>Texto livre:</source>
        <translation>Texto livre:</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Ajustar tamanho das colunas automaticamente</source>
        <translation>Ajustar tamanho das colunas automaticamente</translation>
    </message>
    <message>
        <source>Ajustar tamanho das linhas automaticamente</source>
        <translation>Ajustar tamanho das linhas automaticamente</translation>
    </message>
    <message>
        <source>Restaurar configurações iniciais ao sair</source>
        <translation>Restaurar configurações iniciais ao sair</translation>
    </message>
    <message>
        <source>Ativar Keep Alive</source>
        <translation>Ativar Keep Alive</translation>
    </message>
    <message>
        <source>Enviar log conexão</source>
        <translation>Enviar log conexão</translation>
    </message>
    <message>
        <source>Visualizar como</source>
        <translation>Visualizar como</translation>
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
        <translation>Ocorrência</translation>
    </message>
    <message>
        <source>Horário das ocorrências lidas do servidor</source>
        <translation>Horário das ocorrências lidas do servidor</translation>
    </message>
    <message>
        <source>Mais antigas</source>
        <translation>Mais antigas</translation>
    </message>
    <message>
        <source>Mais recentes</source>
        <translation>Mais recentes</translation>
    </message>
    <message>
        <source>Limite de ocorrências iguais por veículo (10 a 30)</source>
        <translation>Limite de ocorrências iguais por veículo (10 a 30)</translation>
    </message>
    <message>
        <source>Ocorrências carregadas no login</source>
        <translation>Ocorrências carregadas no login</translation>
    </message>
    <message>
        <source>Últimas</source>
        <translation>Últimas</translation>
    </message>
    <message>
        <source>horas (máximo 48h)</source>
        <translation>horas (máximo 48h)</translation>
    </message>
    <message>
        <source>Mapas</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Servidor de Mapas</source>
        <translation>Servidor de Mapas</translation>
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
        <translation>Expirar comandos</translation>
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
        <translation>Gerar Pop-up ao receber alerta</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Porta para conexão automática</source>
        <translation>Porta para conexão automática</translation>
    </message>
    <message>
        <source>Porta para conexão padrão:</source>
        <translation>Porta para conexão padrão:</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google:</source>
        <translation>Tempo de atualização do Google:</translation>
    </message>
    <message>
        <source>Controle de Acesso por IP</source>
        <translation>Controle de Acesso por IP</translation>
    </message>
    <message>
        <source>Região e Idioma</source>
        <translation>Região e Idioma</translation>
    </message>
    <message>
        <source>Fuso horário</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Usar o padrão: </source>
        <translation>Usar o padrão: </translation>
    </message>
    <message>
        <source>Fuso horário do sistema operacional, se disponível</source>
        <translation>Fuso horário do sistema operacional, se disponível</translation>
    </message>
    <message>
        <source>Escolher um diferente:</source>
        <translation>Escolher um diferente:</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Usar o padrão:</source>
        <translation>Usar o padrão:</translation>
    </message>
    <message>
        <source>Idioma do sistema operacional, se disponível</source>
        <translation>Idioma do sistema operacional, se disponível</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Desejo utilizar Proxy</source>
        <translation>Desejo utilizar Proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Caso você esteja logado no NELVI, as configurações só serão efetivas no próximo login.</source>
        <translation>Caso você esteja logado no NELVI, as configurações só serão efetivas no próximo login.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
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
        <translation>Configuração de Áreas AVD</translation>
    </message>
</context>
<context>
    <name>dlgConfigGrupoPonto</name>
    <message>
        <source>Configuração de Grupo de Ponto</source>
        <translation>Configuração de Grupo de Ponto</translation>
    </message>
</context>
<context>
    <name>dlgConfigurarIconeVeiculo</name>
    <message>
        <source>Configurar ícone veículo</source>
        <translation>Configurar ícone veículo</translation>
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
        <translation>Selecione o(s) veículo(s):</translation>
    </message>
    <message>
        <source>Selecione o ícone:</source>
        <translation>Selecione o ícone:</translation>
    </message>
    <message>
        <source>Alterar ícone</source>
        <translation>Alterar ícone</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgEmbarqueMotorista</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de Motoristas</translation>
    </message>
    <message>
        <source>Filtro de motoristas</source>
        <translation>Filtro de motoristas</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de Carteira:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Filial:</translation>
    </message>
    <message>
        <source>Tipo de motorista:</source>
        <translation>Tipo de motorista:</translation>
    </message>
    <message>
        <source>Tempo de contratação:</source>
        <translation>Tempo de contratação:</translation>
    </message>
    <message>
        <source>Tipo de login:</source>
        <translation>Tipo de login:</translation>
    </message>
    <message>
        <source>Motoristas filtrados</source>
        <translation>Motoristas filtrados</translation>
    </message>
    <message>
        <source>Adicionar motorista</source>
        <translation>Adicionar motorista</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adiciona o motorista selecionado à lista para embarcar no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limpar Lista</source>
        <translation>Limpar Lista</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Embarca os motoristas no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Embarca os motoristas no veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desembarca os motoristas do veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Desembarca os motoristas do veículo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Macro de resposta:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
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
        <translation>Manutenção de Ponto</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Data Início</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>Data Fim</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Motorista</translation>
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
        <translation>Justificativas de Ausência</translation>
    </message>
    <message>
        <source>Data inicial</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Data Final</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Motorista</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Layout embarcado:</source>
        <translation>Layout embarcado:</translation>
    </message>
    <message>
        <source>&amp;Abrir Formulário</source>
        <translation>&amp;Abrir Formulário</translation>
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
        <translation>Justificativas de Ausência</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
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
        <translation>Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão.</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>Não carregar ocorrências</source>
        <translation>Não carregar ocorrências</translation>
    </message>
    <message>
        <source>Modo configuração</source>
        <translation>Modo configuração</translation>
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
        <source>Co&amp;nfigurar</source>
        <translation>Co&amp;nfigurar</translation>
    </message>
</context>
<context>
    <name>dlgMacro</name>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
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
        <translation>&amp;Data [d]</translation>
    </message>
    <message>
        <source>&amp;Hora [h]</source>
        <translation>&amp;Hora [h]</translation>
    </message>
    <message>
        <source>Campo obrigatório</source>
        <translation>Campo obrigatório</translation>
    </message>
    <message>
        <source>Simulação:</source>
        <translation>Simulação:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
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
        <source>&amp;Remover</source>
        <translation>&amp;Remover</translation>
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
        <translation>&amp;Nome:</translation>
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
        <translation>&amp;Data [d]</translation>
    </message>
    <message>
        <source>O&amp;brigatório</source>
        <translation>O&amp;brigatório</translation>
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
        <translation>Ch&amp;ecagem [e]</translation>
    </message>
    <message>
        <source>&amp;Oculto [o]</source>
        <translation>&amp;Oculto [o]</translation>
    </message>
    <message>
        <source>&amp;Seleção [r]</source>
        <translation>&amp;Seleção [r]</translation>
    </message>
    <message>
        <source>&amp;Login [l]</source>
        <translation>&amp;Login [l]</translation>
    </message>
    <message>
        <source>Senh&amp;a [s]</source>
        <translation>Senh&amp;a [s]</translation>
    </message>
    <message>
        <source>Utilizar como macro de logout</source>
        <translation>Utilizar como macro de logout</translation>
    </message>
    <message>
        <source>Si&amp;mulação:</source>
        <translation>Si&amp;mulação:</translation>
    </message>
    <message>
        <source>Caracteres: 0</source>
        <translation>Caracteres: 0</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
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
        <translation>Manutenção do Ponto</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Manutenção de Ponto</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Justificativa de ausência</source>
        <translation>Justificativa de ausência</translation>
    </message>
</context>
<context>
    <name>dlgMotorista</name>
    <message>
        <source>Cadastro Motorista</source>
        <translation>Cadastro Motorista</translation>
    </message>
    <message>
        <source>Dados motorista</source>
        <translation>Dados motorista</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Data contratação:</source>
        <translation>Data contratação:</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Documento Brasileiro</source>
        <translation>Documento Brasileiro</translation>
    </message>
    <message>
        <source>Tipo Documento:</source>
        <translation>Tipo Documento:</translation>
    </message>
    <message>
        <source>Licença para Dirigir</source>
        <translation>Licença para Dirigir</translation>
    </message>
    <message>
        <source>Número Doc.</source>
        <translation>Número Doc.</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Telefone:</translation>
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
        <translation>Motorista genérico</translation>
    </message>
    <message>
        <source>Filial:</source>
        <translation>Filial:</translation>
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
        <translation>&amp;Carregar Imagem</translation>
    </message>
    <message>
        <source>Autenticação</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Chaveiro:</source>
        <translation>Chaveiro:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Confirmação Senha:</source>
        <translation>Confirmação Senha:</translation>
    </message>
    <message>
        <source>Inativação de Motorista</source>
        <translation>Inativação de Motorista</translation>
    </message>
    <message>
        <source>Inativar Motorista</source>
        <translation>Inativar Motorista</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Mostrar senha</source>
        <translation>&amp;Mostrar senha</translation>
    </message>
</context>
<context>
    <name>dlgProgresso</name>
    <message>
        <source>Processo de login</source>
        <translation>Processo de login</translation>
    </message>
</context>
<context>
    <name>dlgRegrasXMotGrupo</name>
    <message>
        <source>Vinculo de Regras a Grupos</source>
        <translation>Vinculo de Regras a Grupos</translation>
    </message>
    <message>
        <source>Regra:</source>
        <translation>Regra:</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regra</translation>
    </message>
</context>
<context>
    <name>dlgRegrasxMotoristas</name>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Motoristas x regras</source>
        <translation>Motoristas x regras</translation>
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
        <translation>Lista de ações embarcadas AVD:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioGrupoPontosAtual</name>
    <message>
        <source>Relatório Layout Grupo de Pontos Atual</source>
        <translation>Relatório Layout Grupo de Pontos Atual</translation>
    </message>
    <message>
        <source>Nome layout:</source>
        <translation>Nome layout:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioImagens</name>
    <message>
        <source>Relatório de Imagens</source>
        <translation>Relatório de Imagens</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Data início:</source>
        <translation>Data início:</translation>
    </message>
    <message>
        <source>Coloque a data inicial desejada</source>
        <translation>Coloque a data inicial desejada</translation>
    </message>
    <message>
        <source>Data fim:</source>
        <translation>Data fim:</translation>
    </message>
    <message>
        <source>Coloque a data final desejada</source>
        <translation>Coloque a data final desejada</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clique para efetuar a busca</source>
        <translation>Clique para efetuar a busca</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posições</translation>
    </message>
    <message>
        <source>Com imagens</source>
        <translation>Com imagens</translation>
    </message>
    <message>
        <source>Clique para selecionar posições com imagens</source>
        <translation>Clique para selecionar posições com imagens</translation>
    </message>
    <message>
        <source>Sem imagens</source>
        <translation>Sem imagens</translation>
    </message>
    <message>
        <source>Clique para selecionar posições sem imagens</source>
        <translation>Clique para selecionar posições sem imagens</translation>
    </message>
    <message>
        <source>Câmeras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 1</source>
        <translation>Clique para selecionar a câmera 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 2</source>
        <translation>Clique para selecionar a câmera 2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 3</source>
        <translation>Clique para selecionar a câmera 3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Clique para selecionar a câmera 4</source>
        <translation>Clique para selecionar a câmera 4</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas as câmeras</translation>
    </message>
    <message>
        <source>Clique para selecionar todas as câmeras</source>
        <translation>Clique para selecionar todas as câmeras</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Limpar filtro</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>Lista de Arquivos</source>
        <translation>Lista de Arquivos</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Próxima imagem</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>dlgRelatorioMotoristasEmbarcados</name>
    <message>
        <source>Relatório de Motoristas Embarcados</source>
        <translation>Relatório de Motoristas Embarcados</translation>
    </message>
    <message>
        <source>Motoristas embarcados</source>
        <translation>Motoristas embarcados</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>dlgRelatoriosTDgerados</name>
    <message>
        <source>Relatórios Gerados</source>
        <translation>Relatórios Gerados</translation>
    </message>
    <message>
        <source>Relatórios "Tempo de Direção via Macro (Horas Trabalhadas)":</source>
        <translation>Relatórios "Tempo de Direção via Macro (Horas Trabalhadas)":</translation>
    </message>
    <message>
        <source>Data Para Ordenacao</source>
        <translation>Data Para Ordenacao</translation>
    </message>
    <message>
        <source>Data Processamento</source>
        <translation>Data Processamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Nome Relatório / Download</source>
        <translation>Nome Relatório / Download</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>dlgRotinasAgendadas</name>
    <message>
        <source>Lista de Agendamento Mensal</source>
        <translation>Lista de Agendamento Mensal</translation>
    </message>
    <message>
        <source>Agendamentos Mensais do Relatório "Tempo de Direção via Macro (Horas Trabalhadas)":</source>
        <translation>Agendamentos Mensais do Relatório "Tempo de Direção via Macro (Horas Trabalhadas)":</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Selecionar</source>
        <translation>Selecionar</translation>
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
        <translation>Selecionar veículos</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Ignição:</source>
        <translation>Ignição:</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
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
        <translation>Frota:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Veículos:</source>
        <translation>Veículos:</translation>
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
        <translation>Veículos selecionados:</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgSetarSenhaCoacao</name>
    <message>
        <source>Setar senha de coação</source>
        <translation>Setar senha de coação</translation>
    </message>
    <message>
        <source>Senha não pode ser zero!</source>
        <translation>Senha não pode ser zero!</translation>
    </message>
    <message>
        <source>Senha de coação:</source>
        <translation>Senha de coação:</translation>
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
    <name>dlgTextoLivreTD50</name>
    <message>
        <source>Texto Livre</source>
        <translation>Texto Livre</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dados do Ponto</source>
        <translation>Dados do Ponto</translation>
    </message>
    <message>
        <source>Data e hora:</source>
        <translation>Data e hora:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Tipo de evento:</source>
        <translation>Tipo de evento:</translation>
    </message>
    <message>
        <source>Justificativa:</source>
        <translation>Justificativa:</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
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
        <translation>Upload de sequência de macro</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>dlgVeiculo</name>
    <message>
        <source>Dados do veículo</source>
        <translation>Dados do veículo</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Velocidade:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Cor:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Hodômetro:</source>
        <translation>Hodômetro:</translation>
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
        <translation>Equip. Modelo:</translation>
    </message>
    <message>
        <source>Bateria:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Motorista:</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Não logado</translation>
    </message>
    <message>
        <source>Horímetro:</source>
        <translation>Horímetro:</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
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
        <translation>Em operação</translation>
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
        <translation>Umidade Digital 1:</translation>
    </message>
    <message>
        <source>Umidade Digital 2:</source>
        <translation>Umidade Digital 2:</translation>
    </message>
    <message>
        <source>Umidade Digital 3:</source>
        <translation>Umidade Digital 3:</translation>
    </message>
    <message>
        <source>Alerta de Pânico</source>
        <translation>Alerta de Pânico</translation>
    </message>
    <message>
        <source>Teste Pânico</source>
        <translation>Teste Pânico</translation>
    </message>
    <message>
        <source>Acessórios</source>
        <translation>Acessórios</translation>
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
        <translation>Atuadores</translation>
    </message>
    <message>
        <source>Dados  da posição</source>
        <translation>Dados  da posição</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Data:</translation>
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
        <translation>UF:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Município:</translation>
    </message>
    <message>
        <source>Rua:</source>
        <translation>Rua:</translation>
    </message>
    <message>
        <source>Ponto de referência próximo:</source>
        <translation>Ponto de referência próximo:</translation>
    </message>
    <message>
        <source>Multimídia</source>
        <translation>Multimídia</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Salvar Imagem</translation>
    </message>
    <message>
        <source>Segurança de Atuação</source>
        <translation>Segurança de Atuação</translation>
    </message>
    <message>
        <source>Senha offline</source>
        <translation>Senha offline</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Validar contra-senha</source>
        <translation>Validar contra-senha</translation>
    </message>
    <message>
        <source>Contra-senha:</source>
        <translation>Contra-senha:</translation>
    </message>
    <message>
        <source>contra-senha</source>
        <translation>contra-senha</translation>
    </message>
    <message>
        <source>Validar senha</source>
        <translation>Validar senha</translation>
    </message>
    <message>
        <source>Dados da posição</source>
        <translation>Dados da posição</translation>
    </message>
    <message>
        <source>Pto. Ref:</source>
        <translation>Pto. Ref:</translation>
    </message>
    <message>
        <source>Operação solicitada</source>
        <translation>Operação solicitada</translation>
    </message>
    <message>
        <source>Desativar Modo Seguro para:</source>
        <translation>Desativar Modo Seguro para:</translation>
    </message>
    <message>
        <source>Operação Solicitada</source>
        <translation>Operação Solicitada</translation>
    </message>
    <message>
        <source>Atuar na Saída</source>
        <translation>Atuar na Saída</translation>
    </message>
    <message>
        <source>Contra Senha</source>
        <translation>Contra Senha</translation>
    </message>
    <message>
        <source>Contra-Senha</source>
        <translation>Contra-Senha</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de seguraça</source>
        <translation>Reset alarme mantendo perfil de seguraça</translation>
    </message>
    <message>
        <source>Reset alarme limpando perfil de segurança</source>
        <translation>Reset alarme limpando perfil de segurança</translation>
    </message>
    <message>
        <source>Remover seg de todas Entradas</source>
        <translation>Remover seg de todas Entradas</translation>
    </message>
    <message>
        <source>Remover seg de todas Saídas</source>
        <translation>Remover seg de todas Saídas</translation>
    </message>
    <message>
        <source>Desativa análise de ação Embarcada</source>
        <translation>Desativa análise de ação Embarcada</translation>
    </message>
    <message>
        <source>Gerar Contra Senha</source>
        <translation>Gerar Contra Senha</translation>
    </message>
    <message>
        <source>Motorista Padrão</source>
        <translation>Motorista Padrão</translation>
    </message>
    <message>
        <source>Mostrar Motorista Padrão</source>
        <translation>Mostrar Motorista Padrão</translation>
    </message>
    <message>
        <source>Login: </source>
        <translation>Login: </translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Senha: </translation>
    </message>
    <message>
        <source>Senha Offline</source>
        <translation>Senha Offline</translation>
    </message>
    <message>
        <source>Validar Senha</source>
        <translation>Validar Senha</translation>
    </message>
    <message>
        <source>Dados da Posição</source>
        <translation>Dados da Posição</translation>
    </message>
    <message>
        <source>Minicípio:</source>
        <translation>Minicípio:</translation>
    </message>
    <message>
        <source>Desligar Alarme</source>
        <translation>Desligar Alarme</translation>
    </message>
    <message>
        <source>Mantendo Macro Atual.</source>
        <translation>Mantendo Macro Atual.</translation>
    </message>
    <message>
        <source>Reiniciando Sequenciamento.</source>
        <translation>Reiniciando Sequenciamento.</translation>
    </message>
    <message>
        <source>Liberar segurança das Entradas</source>
        <translation>Liberar segurança das Entradas</translation>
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
        <translation>Liberação de Segurança Solicitada/Liberada </translation>
    </message>
    <message>
        <source>Entradas</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Saídas</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Alertas (0)</source>
        <translation>Alertas (0)</translation>
    </message>
    <message>
        <source>Texto livre (0)</source>
        <translation>Texto livre (0)</translation>
    </message>
    <message>
        <source>Macros (0)</source>
        <translation>Macros (0)</translation>
    </message>
    <message>
        <source>Configurações do Módulo</source>
        <translation>Configurações do Módulo</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sim - TEXTOLIVRE</translation>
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
        <translation>O que foi digitado foi mantido: o editor abre de novo com ele.</translation>
    </message>
    <message>
        <source>O que foi digitado continua na lista, ainda não salvo.</source>
        <translation>O que foi digitado continua na lista, ainda não salvo.</translation>
    </message>
</context>
<context>
    <name>embarcados</name>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>GrupoAreasAvd</source>
        <translation>GrupoAreasAvd</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos de áreas!</source>
        <translation>Erro na recepção dos nomes dos grupos de áreas!</translation>
    </message>
    <message>
        <source>ÁREA DE RISCO</source>
        <translation>ÁREA DE RISCO</translation>
    </message>
    <message>
        <source>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</source>
        <translation>CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>PONTO PARADA NO CLIENTE</source>
        <translation>PONTO PARADA NO CLIENTE</translation>
    </message>
    <message>
        <source>PONTO DE CHECAGEM</source>
        <translation>PONTO DE CHECAGEM</translation>
    </message>
</context>
<context>
    <name>esperaAbertura</name>
    <message>
        <source>Não foi possível carregar "%1": o servidor recusou o pedido.
%2</source>
        <translation>Não foi possível carregar "%1": o servidor recusou o pedido.
%2</translation>
    </message>
    <message>
        <source>A lista não foi carregada.</source>
        <translation>A lista não foi carregada.</translation>
    </message>
    <message>
        <source>Abra a janela de novo para tentar outra vez.</source>
        <translation>Abra a janela de novo para tentar outra vez.</translation>
    </message>
    <message>
        <source>%1: o servidor recusou o pedido.</source>
        <translation>%1: o servidor recusou o pedido.</translation>
    </message>
    <message>
        <source>Não foi possível carregar "%1": %2</source>
        <translation>Não foi possível carregar "%1": %2</translation>
    </message>
    <message>
        <source>Escolha de novo para tentar outra vez.</source>
        <translation>Escolha de novo para tentar outra vez.</translation>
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
        <translation>Respostas do servidor: %1 de %2</translation>
    </message>
    <message>
        <source>Elas ainda podem ser gravadas pelo servidor: verifique a lista antes de importá-las de novo.</source>
        <translation>Elas ainda podem ser gravadas pelo servidor: verifique a lista antes de importá-las de novo.</translation>
    </message>
</context>
<context>
    <name>esperaResposta</name>
    <message>
        <source>O servidor não respondeu em %1 segundos. Tente novamente.</source>
        <translation>O servidor não respondeu em %1 segundos. Tente novamente.</translation>
    </message>
    <message>
        <source>O servidor não confirmou a operação em %1 segundos e ainda pode executá-la. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>O servidor não confirmou a operação em %1 segundos e ainda pode executá-la. Verifique se ela foi feita antes de repeti-la.</translation>
    </message>
    <message>
        <source>O servidor confirmou a operação que não havia confirmado a tempo: ela foi feita. Não é preciso repeti-la.</source>
        <translation>O servidor confirmou a operação que não havia confirmado a tempo: ela foi feita. Não é preciso repeti-la.</translation>
    </message>
    <message>
        <source>"%1": a sessão terminou antes de o servidor confirmar a alteração, que pode ter sido feita. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>"%1": a sessão terminou antes de o servidor confirmar a alteração, que pode ter sido feita. Verifique se ela foi feita antes de repeti-la.</translation>
    </message>
</context>
<context>
    <name>faixasConfiguracao</name>
    <message>
        <source>Valor inválido na configuração %1/%2: "%3" (aceito de %4 a %5); usado o padrão %6.</source>
        <translation>Valor inválido na configuração %1/%2: "%3" (aceito de %4 a %5); usado o padrão %6.</translation>
    </message>
</context>
<context>
    <name>filtroMotoristas</name>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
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
        <translation>3 anos</translation>
    </message>
    <message>
        <source>4 anos</source>
        <translation>4 anos</translation>
    </message>
    <message>
        <source>5 anos</source>
        <translation>5 anos</translation>
    </message>
    <message>
        <source>mais de 5 anos</source>
        <translation>mais de 5 anos</translation>
    </message>
</context>
<context>
    <name>frmAreaAvd</name>
    <message>
        <source>Salvar área AVD</source>
        <translation>Salvar área AVD</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitude sup. esq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitude sup. esq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitude inf. dir.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitude inf. dir.:</translation>
    </message>
    <message>
        <source>Latitude central:</source>
        <translation>Latitude central:</translation>
    </message>
    <message>
        <source>Longitude central:</source>
        <translation>Longitude central:</translation>
    </message>
    <message>
        <source>Altura (m):</source>
        <translation>Altura (m):</translation>
    </message>
    <message>
        <source>Largura (m):</source>
        <translation>Largura (m):</translation>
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
        <source>Nova area AVD</source>
        <translation>Nova area AVD</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Latitude inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Longitude inválida!</translation>
    </message>
    <message>
        <source>Nome não pode ser nulo!</source>
        <translation>Nome não pode ser nulo!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</translation>
    </message>
</context>
<context>
    <name>frmBuscar</name>
    <message>
        <source>é necessário digitar um texto!</source>
        <translation>é necessário digitar um texto!</translation>
    </message>
    <message>
        <source>é necessário selecionar um layout de grupo de pontos!</source>
        <translation>é necessário selecionar um layout de grupo de pontos!</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>é necessário selecionar um item da lista!</translation>
    </message>
    <message>
        <source>Formulário de busca</source>
        <translation>Formulário de busca</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcada</name>
    <message>
        <source>Cadastro de Ação Embarcada</source>
        <translation>Cadastro de Ação Embarcada</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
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
        <translation>Lista de Ações Embarcadas:</translation>
    </message>
    <message>
        <source>&amp;Ação%1</source>
        <translation>&amp;Ação%1</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Tempo de ativação(s):</source>
        <translation>Tempo de ativação(s):</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Ações:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>Não há nenhum alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Alerta não selecionado</source>
        <translation>Alerta não selecionado</translation>
    </message>
    <message>
        <source>é necessário que um alerta seja selecionado!</source>
        <translation>é necessário que um alerta seja selecionado!</translation>
    </message>
    <message>
        <source>Ação não selecionada</source>
        <translation>Ação não selecionada</translation>
    </message>
    <message>
        <source>é necessário que uma ação seja selecionada!</source>
        <translation>é necessário que uma ação seja selecionada!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Ação Embarcada?</source>
        <translation>Tem certeza que deseja excluir esta Ação Embarcada?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado para a embarcação</source>
        <translation>Veículo deve ser selecionado para a embarcação</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação!</source>
        <translation>é necessario selecionar uma ação!</translation>
    </message>
    <message>
        <source>A ação embarcada deve ser salva antes de ser embarcada.</source>
        <translation>A ação embarcada deve ser salva antes de ser embarcada.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Tem certeza que deseja embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>Você deve selecionar um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Tem certeza que deseja desembarcar a macro do veículo </translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaDetalheMTC600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - AVD </source>
        <translation>Cadastro de Ações Embarcadas - AVD </translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Erro na recepção dos nomes dos grupos!</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>é neccessário digitar um nome para a ação!</source>
        <translation>é neccessário digitar um nome para a ação!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja alterar esta ação embarcada?</source>
        <translation>Tem certeza que deseja alterar esta ação embarcada?</translation>
    </message>
    <message>
        <source>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</source>
        <translation>Deve ser selecionado itens de analise e ações para salvar a ação embarcada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Analisa se está dentro</source>
        <translation>Analisa se está dentro</translation>
    </message>
    <message>
        <source>Analisa se entrou</source>
        <translation>Analisa se entrou</translation>
    </message>
    <message>
        <source>Analisa se saiu</source>
        <translation>Analisa se saiu</translation>
    </message>
    <message>
        <source>Analisa se entrou em qualquer ponto</source>
        <translation>Analisa se entrou em qualquer ponto</translation>
    </message>
    <message>
        <source>Analisa se saiu de qualquer ponto</source>
        <translation>Analisa se saiu de qualquer ponto</translation>
    </message>
    <message>
        <source>Analisa se está em qualquer ponto</source>
        <translation>Analisa se está em qualquer ponto</translation>
    </message>
    <message>
        <source>Envio GPRS ou satelital</source>
        <translation>Envio GPRS ou satelital</translation>
    </message>
    <message>
        <source>O valor de ignição ligada GPRS deve ser maior ou igual a </source>
        <translation>O valor de ignição ligada GPRS deve ser maior ou igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada GPRS deve ser maior ou igual a </source>
        <translation>O valor de ignição desligada GPRS deve ser maior ou igual a </translation>
    </message>
    <message>
        <source>O valor de ignição ligada satelital deve ser maior ou igual a </source>
        <translation>O valor de ignição ligada satelital deve ser maior ou igual a </translation>
    </message>
    <message>
        <source>O valor de ignição desligada satelital deve ser maior ou igual a </source>
        <translation>O valor de ignição desligada satelital deve ser maior ou igual a </translation>
    </message>
    <message>
        <source> segundos!</source>
        <translation> segundos!</translation>
    </message>
    <message>
        <source>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</source>
        <translation>Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>Não há nenhum alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
</context>
<context>
    <name>frmCadAcaoEmbarcadaMTC600</name>
    <message>
        <source>Cadastro de Ações Embarcadas - AVD</source>
        <translation>Cadastro de Ações Embarcadas - AVD</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>é necessario selecionar uma ação embarcada!</source>
        <translation>é necessario selecionar uma ação embarcada!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta ação embarcada?</source>
        <translation>Tem certeza que deseja excluir esta ação embarcada?</translation>
    </message>
</context>
<context>
    <name>frmCadArea</name>
    <message>
        <source>Lista de Áreas:</source>
        <translation>Lista de Áreas:</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Cadastro de Áreas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Selecionar todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Exibir no mapa</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remover do mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Área?</source>
        <translation>Tem certeza que deseja excluir esta Área?</translation>
    </message>
</context>
<context>
    <name>frmCadAreaAvd</name>
    <message>
        <source>Cadastro de Áreas AVD</source>
        <translation>Cadastro de Áreas AVD</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Selecionar Todos</translation>
    </message>
    <message>
        <source>Exibir no mapa</source>
        <translation>Exibir no mapa</translation>
    </message>
    <message>
        <source>Remover do mapa</source>
        <translation>Remover do mapa</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>Selecione uma área AVD para editar!</source>
        <translation>Selecione uma área AVD para editar!</translation>
    </message>
    <message>
        <source>Selecione somente uma área AVD para editar!</source>
        <translation>Selecione somente uma área AVD para editar!</translation>
    </message>
    <message>
        <source>Exibir Área AVD</source>
        <translation>Exibir Área AVD</translation>
    </message>
    <message>
        <source>Uma Área AVD deve ser selecionada!</source>
        <translation>Uma Área AVD deve ser selecionada!</translation>
    </message>
    <message>
        <source>Remover área AVD</source>
        <translation>Remover área AVD</translation>
    </message>
    <message>
        <source>Uma área AVD deve ser selecionada!</source>
        <translation>Uma área AVD deve ser selecionada!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta(s) Área(s) AVD?</source>
        <translation>Tem certeza que deseja excluir esta(s) Área(s) AVD?</translation>
    </message>
</context>
<context>
    <name>frmCadAreaOnlineWebFrame</name>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Cadastro de Áreas</translation>
    </message>
    <message>
        <source>Abrir Google Maps</source>
        <translation>Abrir Google Maps</translation>
    </message>
    <message>
        <source>Não foi possível abrir a página em %1.</source>
        <translation>Não foi possível abrir a página em %1.</translation>
    </message>
</context>
<context>
    <name>frmCadAusencia</name>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Tipo de Ausência deve ser informado!</source>
        <translation>Tipo de Ausência deve ser informado!</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Data final menor que data inicial!</source>
        <translation>Data final menor que data inicial!</translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Data fora do intervalo de busca!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</source>
        <translation>Deseja realmente incluir uma justificativa de ausência com a data fora do intervalo selecionado?
Após concluída a inclusão, para visualizar deve ser feito uma nova consulta com o intervalo que deseja consultar!</translation>
    </message>
</context>
<context>
    <name>frmCadEvento</name>
    <message>
        <source>Cadastro de Alertas</source>
        <translation>Cadastro de Alertas</translation>
    </message>
    <message>
        <source>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</source>
        <translation>O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições</translation>
    </message>
    <message>
        <source>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</source>
        <translation>O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Veí­culos com o alerta:</translation>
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
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>Alertas:</source>
        <translation>Alertas:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Ações:</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos os sensores</translation>
    </message>
    <message>
        <source>Limite de %1 alertas atingido.</source>
        <translation>Limite de %1 alertas atingido.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</source>
        <translation>Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as alterações.</translation>
    </message>
    <message>
        <source>Quantidade de alertas superior a %1.</source>
        <translation>Quantidade de alertas superior a %1.</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</source>
        <translation>Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente</translation>
    </message>
    <message>
        <source>Não há nenhum alerta!</source>
        <translation>Não há nenhum alerta!</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
    <message>
        <source>Identificamos um número elevado de ações.Remova uma ou mais ações e tente salvar novamente</source>
        <translation>Identificamos um número elevado de ações.Remova uma ou mais ações e tente salvar novamente</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este alerta?</source>
        <translation>Tem certeza que deseja excluir este alerta?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Selecione ao menos um veículo.</source>
        <translation>Selecione ao menos um veículo.</translation>
    </message>
    <message>
        <source>Selecione um alerta.</source>
        <translation>Selecione um alerta.</translation>
    </message>
    <message>
        <source>Quantidade de ações superior a %1.</source>
        <translation>Quantidade de ações superior a %1.</translation>
    </message>
    <message>
        <source>Informe o valor de "%1".</source>
        <translation>Informe o valor de "%1".</translation>
    </message>
    <message>
        <source>Valor inválido para "%1": %2</source>
        <translation>Valor inválido para "%1": %2</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos os Sensores</translation>
    </message>
    <message>
        <source>Veí­culos sem o alerta:</source>
        <translation>Veí­culos sem o alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMTC600</name>
    <message>
        <source>Cadastro de Alertas - AVD</source>
        <translation>Cadastro de Alertas - AVD</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Veí­culos com o alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMirabeckLight</name>
    <message>
        <source>Cadastro de Alertas Mirabeck Light</source>
        <translation>Cadastro de Alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Veí­culos com o alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoMotos</name>
    <message>
        <source>Cadastro de Alertas Motos</source>
        <translation>Cadastro de Alertas Motos</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Veí­culos com o alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoRondavelia</name>
    <message>
        <source>Cadastro de Alertas Rondavelia</source>
        <translation>Cadastro de Alertas Rondavelia</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Veí­culos com o alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoRvs</name>
    <message>
        <source>Cadastro de Alertas RVS/LMU-800</source>
        <translation>Cadastro de Alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>Veículos com o alerta:</source>
        <translation>Veículos com o alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadEventoTavrinCaminhoneiro</name>
    <message>
        <source>Cadastro de Alertas Tavrin Caminhoneiro</source>
        <translation>Cadastro de Alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Veí­culos com o alerta:</source>
        <translation>Veí­culos com o alerta:</translation>
    </message>
</context>
<context>
    <name>frmCadFeriados</name>
    <message>
        <source>Tabela de Feriados - %1</source>
        <translation>Tabela de Feriados - %1</translation>
    </message>
    <message>
        <source>Nova Tabela de Feriados</source>
        <translation>Nova Tabela de Feriados</translation>
    </message>
    <message>
        <source>Coluna Feriado Inválida</source>
        <translation>Coluna Feriado Inválida</translation>
    </message>
    <message>
        <source>A Coluna Feriado não pode conter mais que 50 caracteres.</source>
        <translation>A Coluna Feriado não pode conter mais que 50 caracteres.</translation>
    </message>
    <message>
        <source>Nome Inválido</source>
        <translation>Nome Inválido</translation>
    </message>
    <message>
        <source>O Nome da Tabela de Feriados deve ser preenchido.</source>
        <translation>O Nome da Tabela de Feriados deve ser preenchido.</translation>
    </message>
    <message>
        <source>Descrição Inválida</source>
        <translation>Descrição Inválida</translation>
    </message>
    <message>
        <source>Todos os Feriados devem ter uma descrição.</source>
        <translation>Todos os Feriados devem ter uma descrição.</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Data Inválida</translation>
    </message>
    <message>
        <source>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</source>
        <translation>A data do feriado %1 - %2 é inválida, corrija a mesma antes de continuar.</translation>
    </message>
    <message>
        <source>Os caracteres excedentes serão excluí­dos.</source>
        <translation>Os caracteres excedentes serão excluí­dos.</translation>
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
        <translation>Lista de títulos das frases personalizadas</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inativos</translation>
    </message>
    <message>
        <source>   Adicionar  </source>
        <translation>   Adicionar  </translation>
    </message>
    <message>
        <source>      Editar      </source>
        <translation>      Editar      </translation>
    </message>
    <message>
        <source>      Excluir     </source>
        <translation>      Excluir     </translation>
    </message>
    <message>
        <source>      Fechar     </source>
        <translation>      Fechar     </translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Editar Frase</source>
        <translation>Editar Frase</translation>
    </message>
    <message>
        <source>Favor selecionar uma frase</source>
        <translation>Favor selecionar uma frase</translation>
    </message>
    <message>
        <source>Excluir Frase</source>
        <translation>Excluir Frase</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a frase, </source>
        <translation>Deseja realmente excluir a frase, </translation>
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
        <translation>Dados da Frase</translation>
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
        <translation>* limitado em 20 caracteres.</translation>
    </message>
    <message>
        <source>* limitada em 100 caracteres.</source>
        <translation>* limitada em 100 caracteres.</translation>
    </message>
    <message>
        <source>Inativar Frase</source>
        <translation>Inativar Frase</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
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
        <translation>Tamanho máximo do titulo: 20 caracteres.</translation>
    </message>
    <message>
        <source>Tamanho máximo da frase: 100 caracteres.</source>
        <translation>Tamanho máximo da frase: 100 caracteres.</translation>
    </message>
    <message>
        <source>Título da frase não pode estar em branco</source>
        <translation>Título da frase não pode estar em branco</translation>
    </message>
    <message>
        <source>Frase não pode estar em branco.</source>
        <translation>Frase não pode estar em branco.</translation>
    </message>
    <message>
        <source>Título da frase não pode ser alterado</source>
        <translation>Título da frase não pode ser alterado</translation>
    </message>
    <message>
        <source>Título da frase já utilizado</source>
        <translation>Título da frase já utilizado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Existe um áudio pré-definido com o mesmo nome: "%1" !</source>
        <translation>Existe um áudio pré-definido com o mesmo nome: "%1" !</translation>
    </message>
    <message>
        <source>Confirma o cancelamento ? (as alterações serão perdidas)</source>
        <translation>Confirma o cancelamento ? (as alterações serão perdidas)</translation>
    </message>
</context>
<context>
    <name>frmCadGrpMotorista</name>
    <message>
        <source>Cadastro de Grupo de Motoristas</source>
        <translation>Cadastro de Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Grupo não selecionado</source>
        <translation>Grupo não selecionado</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para edição!</source>
        <translation>Grupo deve ser informado para edição!</translation>
    </message>
    <message>
        <source>Grupo deve ser informado para Exclusão!</source>
        <translation>Grupo deve ser informado para Exclusão!</translation>
    </message>
</context>
<context>
    <name>frmCadGrupo</name>
    <message>
        <source>Cadastro de grupo de pontos embarcados</source>
        <translation>Cadastro de grupo de pontos embarcados</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Enviar grupo de pontos</source>
        <translation>Enviar grupo de pontos</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Lista de Grupos de pontos embarcados:</source>
        <translation>Lista de Grupos de pontos embarcados:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Pontos fora do grupo:</source>
        <translation>Pontos fora do grupo:</translation>
    </message>
    <message>
        <source>Pontos no grupo:</source>
        <translation>Pontos no grupo:</translation>
    </message>
    <message>
        <source>grupo de pontos</source>
        <translation>grupo de pontos</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos um ponto no grupo!</source>
        <translation>Insira ao menos um ponto no grupo!</translation>
    </message>
    <message>
        <source>Número máximo de pontos de referência: </source>
        <translation>Número máximo de pontos de referência: </translation>
    </message>
    <message>
        <source>Remova alguns pontos.</source>
        <translation>Remova alguns pontos.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de pontos?</source>
        <translation>Tem certeza que deseja excluir este Grupo de pontos?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um grupo de pontos!</source>
        <translation>Deve ser selecionado um grupo de pontos!</translation>
    </message>
    <message>
        <source>A&amp;lvo</source>
        <translation>A&amp;lvo</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoAreasAVD</name>
    <message>
        <source>Cadastro de Grupo de áreas AVD embarcadas</source>
        <translation>Cadastro de Grupo de áreas AVD embarcadas</translation>
    </message>
    <message>
        <source>&amp;Desembarcar</source>
        <translation>&amp;Desembarcar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Lista de grupos de áreas AVD embarcadas:</source>
        <translation>Lista de grupos de áreas AVD embarcadas:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Áreas AVD fora do grupo:</source>
        <translation>Áreas AVD fora do grupo:</translation>
    </message>
    <message>
        <source>Áreas AVD dentro do grupo:</source>
        <translation>Áreas AVD dentro do grupo:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>*novaAreaAVD</source>
        <translation>*novaAreaAVD</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Grupo de áreas AVD?</source>
        <translation>Tem certeza que deseja excluir este Grupo de áreas AVD?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome para grupo de áreas AVD inválido!</source>
        <translation>Nome para grupo de áreas AVD inválido!</translation>
    </message>
    <message>
        <source>Insira ao menos uma área AVD no grupo!</source>
        <translation>Insira ao menos uma área AVD no grupo!</translation>
    </message>
    <message>
        <source>Número máximo de áreas AVD:</source>
        <translation>Número máximo de áreas AVD:</translation>
    </message>
    <message>
        <source>Remova algumas áreas AVD.</source>
        <translation>Remova algumas áreas AVD.</translation>
    </message>
    <message>
        <source>É necessario selecionar um grupo de áreas AVD!</source>
        <translation>É necessario selecionar um grupo de áreas AVD!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar as áreas AVD do grupo</source>
        <translation>Tem certeza que deseja embarcar as áreas AVD do grupo</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar as áreas AVD do veículo</source>
        <translation>Tem certeza que deseja desembarcar as áreas AVD do veículo</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a embarcação</source>
        <translation>Veí­culo deve ser selecionado para a embarcação</translation>
    </message>
    <message>
        <source>Veí­culo deve ser selecionado para a desembarcação</source>
        <translation>Veí­culo deve ser selecionado para a desembarcação</translation>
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
        <translation>Lista de Grupo de comandos:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Executar o início de operação</source>
        <translation>Executar o início de operação</translation>
    </message>
    <message>
        <source>Cadastro de Grupo de Comandos</source>
        <translation>Cadastro de Grupo de Comandos</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Configuração:</source>
        <translation>Configuração:</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Todos os sensores</source>
        <translation>Todos os sensores</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
    <message>
        <source>é necessario selecionar um grupo de comandos!</source>
        <translation>é necessario selecionar um grupo de comandos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este grupo de comandos?</source>
        <translation>Tem certeza que deseja excluir este grupo de comandos?</translation>
    </message>
    <message>
        <source>Veículo deve ser selecionado!</source>
        <translation>Veículo deve ser selecionado!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja aplicar</source>
        <translation>Tem certeza que deseja aplicar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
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
        <translation>Cadastro de Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Grupo de Motoristas</source>
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Cliente deve ser informado!</source>
        <translation>Cliente deve ser informado!</translation>
    </message>
    <message>
        <source>Campo não pode ser em branco!</source>
        <translation>Campo não pode ser em branco!</translation>
    </message>
    <message>
        <source>Nome do Grupo de Motorista deve ser informado!</source>
        <translation>Nome do Grupo de Motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Excluir Grupo de Motorista</source>
        <translation>Excluir Grupo de Motorista</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o grupo de motorista?</source>
        <translation>Tem certeza que deseja excluir o grupo de motorista?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoFeriado</name>
    <message>
        <source>Tabelas de Feriados</source>
        <translation>Tabelas de Feriados</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabela de Feriados</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Deseja excluir a Tabela de Feriados "%1"?</source>
        <translation>Deseja excluir a Tabela de Feriados "%1"?</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Tabela de Feriados "%1" com Sucesso!</source>
        <translation>Tabela de Feriados "%1" com Sucesso!</translation>
    </message>
    <message>
        <source>Excluí­da</source>
        <translation>Excluí­da</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tempo de Direção - Regras</translation>
    </message>
    <message>
        <source>Acesso Negado</source>
        <translation>Acesso Negado</translation>
    </message>
    <message>
        <source>Opção válida somente para usuários do tipo 'Cliente'.</source>
        <translation>Opção válida somente para usuários do tipo 'Cliente'.</translation>
    </message>
    <message>
        <source>Regras</source>
        <translation>Regras</translation>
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
        <translation>A regra 'Padrão' não pode ser removida.</translation>
    </message>
    <message>
        <source>Não é permitido excluir uma regra ativa!</source>
        <translation>Não é permitido excluir uma regra ativa!</translation>
    </message>
    <message>
        <source>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</source>
        <translation>Esta jornada possui motoristas vinculados que serão migrados para o DEFAULT (Lei 13.103). Tem certeza que deseja excluir esta jornada?</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a regra: '%1'?</source>
        <translation>Deseja realmente excluir a regra: '%1'?</translation>
    </message>
    <message>
        <source>Remover regra</source>
        <translation>Remover regra</translation>
    </message>
    <message>
        <source>Alterar regra</source>
        <translation>Alterar regra</translation>
    </message>
    <message>
        <source>Deseja alterar Regra Ativa para a regra: '%1'?</source>
        <translation>Deseja alterar Regra Ativa para a regra: '%1'?</translation>
    </message>
</context>
<context>
    <name>frmCadGrupoVeiculos</name>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Cadastro de Grupos de Veículos</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Veículos vinculado: %1</source>
        <translation>Veículos vinculado: %1</translation>
    </message>
    <message>
        <source>Veículos disponíveis: %1</source>
        <translation>Veículos disponíveis: %1</translation>
    </message>
    <message>
        <source>Cadastro de Grupo</source>
        <translation>Cadastro de Grupo</translation>
    </message>
    <message>
        <source>Digite o nome do grupo:</source>
        <translation>Digite o nome do grupo:</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Favor digitar um nome para o grupo.</source>
        <translation>Favor digitar um nome para o grupo.</translation>
    </message>
    <message>
        <source>Favor digitar um nome sem caracteres especiais</source>
        <translation>Favor digitar um nome sem caracteres especiais</translation>
    </message>
    <message>
        <source>Esta acima do limite de 255 letras,tente novamente.</source>
        <translation>Esta acima do limite de 255 letras,tente novamente.</translation>
    </message>
    <message>
        <source>Favor digitar um nome.</source>
        <translation>Favor digitar um nome.</translation>
    </message>
    <message>
        <source>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</source>
        <translation>O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esse grupo?</source>
        <translation>Tem certeza que deseja excluir esse grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja adicionar %1 veículos?</source>
        <translation>Tem certeza que deseja adicionar %1 veículos?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover %1 veículos?</source>
        <translation>Tem certeza que deseja remover %1 veículos?</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>É necessário digitar um texto para filtrar!</translation>
    </message>
</context>
<context>
    <name>frmCadJustificativaPopUp</name>
    <message>
        <source>Nome da justificativa não pode ser vazio</source>
        <translation>Nome da justificativa não pode ser vazio</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>Nome da justificativa já utilizado</source>
        <translation>Nome da justificativa já utilizado</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificativa</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAcaoEmbarcadaMTC600</name>
    <message>
        <source>Recurso disponível para
classes Mirabeck.</source>
        <translation>Recurso disponível para
classes Mirabeck.</translation>
    </message>
    <message>
        <source>Cadastro de Layouts de Ações Embarcadas - AVD</source>
        <translation>Cadastro de Layouts de Ações Embarcadas - AVD</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>Novo layout</source>
        <translation>Novo layout</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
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
        <source>Tem certeza que deseja alterar o layout "%1"?</source>
        <translation>Tem certeza que deseja alterar o layout "%1"?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o layout de ação embarcada "%1"?</source>
        <translation>Tem certeza que deseja excluir o layout de ação embarcada "%1"?</translation>
    </message>
    <message>
        <source>O layout deve conter pelo menos uma ação embarcada!</source>
        <translation>O layout deve conter pelo menos uma ação embarcada!</translation>
    </message>
    <message>
        <source>O layout deve ser salvo antes de ser embarcado.</source>
        <translation>O layout deve ser salvo antes de ser embarcado.</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</source>
        <translation>Para Embarque de Layout de Ações Embarcadas é necessário embarcar motorista.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover esta ação embarcada?</source>
        <translation>Tem certeza que deseja remover esta ação embarcada?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veí­culo para embarcar!</source>
        <translation>Você deve selecionar um layout e um veí­culo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar "%1" no veí­culo "%2"?</source>
        <translation>Tem certeza que deseja embarcar "%1" no veí­culo "%2"?</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>Você deve selecionar um veí­culo para desembarcar!</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutAvl</name>
    <message>
        <source>Cadastro de Layout AVL</source>
        <translation>Cadastro de Layout AVL</translation>
    </message>
    <message>
        <source>Lista de Layouts AVL:</source>
        <translation>Lista de Layouts AVL:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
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
        <translation>Inicio de viagem</translation>
    </message>
    <message>
        <source>Fim de viagem</source>
        <translation>Fim de viagem</translation>
    </message>
    <message>
        <source>Pernoite</source>
        <translation>Pernoite</translation>
    </message>
    <message>
        <source>Reinicio de viagem</source>
        <translation>Reinicio de viagem</translation>
    </message>
    <message>
        <source>Cadastro de Layout de Macro TMCD</source>
        <translation>Cadastro de Layout de Macro TMCD</translation>
    </message>
    <message>
        <source>Lista de Layouts de Macro TMCD:</source>
        <translation>Lista de Layouts de Macro TMCD:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Macro com nome repetido: </source>
        <translation>Macro com nome repetido: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>Tem certeza que deseja excluir este layout?</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>Você deve selecionar um layout e um veículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Tem certeza que deseja embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>Você deve selecionar um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Tem certeza que deseja desembarcar a macro do veículo </translation>
    </message>
</context>
<context>
    <name>frmCadLayoutMacroTd50</name>
    <message>
        <source>Cadastro de Layout de Macro TD50</source>
        <translation>Cadastro de Layout de Macro TD50</translation>
    </message>
    <message>
        <source>Recurso disponível para classes Mirabeck.</source>
        <translation>Recurso disponível para classes Mirabeck.</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Atalho inválido. Escolha entre 0 e 255.</source>
        <translation>Atalho inválido. Escolha entre 0 e 255.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este layout?</source>
        <translation>Tem certeza que deseja excluir este layout?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar este layout?</source>
        <translation>Tem certeza que deseja cancelar este layout?</translation>
    </message>
    <message>
        <source>É preciso alterar o layout para embarcar neste veículo novamente!</source>
        <translation>É preciso alterar o layout para embarcar neste veículo novamente!</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>Você deve selecionar um layout e um veículo para embarcar!</translation>
    </message>
    <message>
        <source>Para Embarque de Layout de Macros é necessário embarcar motorista.</source>
        <translation>Para Embarque de Layout de Macros é necessário embarcar motorista.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar</source>
        <translation>Tem certeza que deseja embarcar</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>Você deve selecionar um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veículo </source>
        <translation>Tem certeza que deseja desembarcar a macro do veículo </translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Macro TD50</source>
        <translation>Macro TD50</translation>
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
        <source>Título: </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>Oculta</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Não é possível alterar uma macro que esta sendo usada como próxima macro!</source>
        <translation>Não é possível alterar uma macro que esta sendo usada como próxima macro!</translation>
    </message>
    <message>
        <source>Digite o nome da função. (Até três caracteres)</source>
        <translation>Digite o nome da função. (Até três caracteres)</translation>
    </message>
    <message>
        <source>Escolha uma macro.</source>
        <translation>Escolha uma macro.</translation>
    </message>
    <message>
        <source>Nome da função existente.</source>
        <translation>Nome da função existente.</translation>
    </message>
    <message>
        <source>Deseja mesmo excluir este a macro associado ao botão </source>
        <translation>Deseja mesmo excluir este a macro associado ao botão </translation>
    </message>
    <message>
        <source>Não foi possível limpar a macro associada ao botão </source>
        <translation>Não foi possível limpar a macro associada ao botão </translation>
    </message>
    <message>
        <source>Tem certeza que deseja remover a raiz selecionada?</source>
        <translation>Tem certeza que deseja remover a raiz selecionada?</translation>
    </message>
    <message>
        <source>Atalho existente neste layout.</source>
        <translation>Atalho existente neste layout.</translation>
    </message>
    <message>
        <source>Deseja %1 o layout "%2"?
Esta ação %3 qualquer alteração no layout</source>
        <translation>Deseja %1 o layout "%2"?
Esta ação %3 qualquer alteração no layout</translation>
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
        <translation>Atenção</translation>
    </message>
</context>
<context>
    <name>frmCadLayoutTeclado</name>
    <message>
        <source>Cadastro de Layout de Teclados</source>
        <translation>Cadastro de Layout de Teclados</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado:</source>
        <translation>Lista de Layouts de Teclado:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Mensagens:</source>
        <translation>Mensagens:</translation>
    </message>
    <message>
        <source>Defeito:</source>
        <translation>Defeito:</translation>
    </message>
    <message>
        <source>Pré-configurada:</source>
        <translation>Pré-configurada:</translation>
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
        <translation>Cadastro de Logins</translation>
    </message>
    <message>
        <source>Grupos de veículos não permitidos:</source>
        <translation>Grupos de veículos não permitidos:</translation>
    </message>
    <message>
        <source>Grupos de veículos permitidos:</source>
        <translation>Grupos de veículos permitidos:</translation>
    </message>
    <message>
        <source>Lista de logins:</source>
        <translation>Lista de logins:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Filtro de veículos não permitidos</source>
        <translation>Filtro de veículos não permitidos</translation>
    </message>
    <message>
        <source>Filtro de veículos permitidos</source>
        <translation>Filtro de veículos permitidos</translation>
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
        <translation>Veículos não permitidos:</translation>
    </message>
    <message>
        <source>Veículos permitidos:</source>
        <translation>Veículos permitidos:</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos não permitidos</source>
        <translation>Filtro de grupos de veículos não permitidos</translation>
    </message>
    <message>
        <source>Filtro de grupos de veículos permitidos</source>
        <translation>Filtro de grupos de veículos permitidos</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>A&amp;tualizar</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Deve ser selecionado um login!</source>
        <translation>Deve ser selecionado um login!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este login?</source>
        <translation>Tem certeza que deseja excluir este login?</translation>
    </message>
    <message>
        <source>Atualizando</source>
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>É necessário digitar um texto para filtrar!</source>
        <translation>É necessário digitar um texto para filtrar!</translation>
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
        <translation>Cadastro de login</translation>
    </message>
    <message>
        <source>Cadastro de alerta</source>
        <translation>Cadastro de alerta</translation>
    </message>
    <message>
        <source>Cadastro de layout TD40</source>
        <translation>Cadastro de layout TD40</translation>
    </message>
    <message>
        <source>Cadastro de grupo de pontos</source>
        <translation>Cadastro de grupo de pontos</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada</source>
        <translation>Cadastro de ação embarcada</translation>
    </message>
    <message>
        <source>Janela de alerta</source>
        <translation>Janela de alerta</translation>
    </message>
    <message>
        <source>Cadastro de pontos de referência</source>
        <translation>Cadastro de pontos de referência</translation>
    </message>
    <message>
        <source>Cadastro de áreas</source>
        <translation>Cadastro de áreas</translation>
    </message>
    <message>
        <source>Cadastro de rotas</source>
        <translation>Cadastro de rotas</translation>
    </message>
    <message>
        <source>Cadastro de layout TMCD</source>
        <translation>Cadastro de layout TMCD</translation>
    </message>
    <message>
        <source>Cadastro de layout AVL</source>
        <translation>Cadastro de layout AVL</translation>
    </message>
    <message>
        <source>Cadastro de grupo de comandos</source>
        <translation>Cadastro de grupo de comandos</translation>
    </message>
    <message>
        <source>Cadastro de macros TD50</source>
        <translation>Cadastro de macros TD50</translation>
    </message>
    <message>
        <source>Cadastro de layout TD50</source>
        <translation>Cadastro de layout TD50</translation>
    </message>
    <message>
        <source>Cadastro de embarque de motorista</source>
        <translation>Cadastro de embarque de motorista</translation>
    </message>
    <message>
        <source>Cadastro de ação embarcada AVD</source>
        <translation>Cadastro de ação embarcada AVD</translation>
    </message>
    <message>
        <source>Cadastro de layout ação embarcada AVD</source>
        <translation>Cadastro de layout ação embarcada AVD</translation>
    </message>
    <message>
        <source>Cadastro de área AVD</source>
        <translation>Cadastro de área AVD</translation>
    </message>
    <message>
        <source>Cadastro de grupo de áreas AVD</source>
        <translation>Cadastro de grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Configuração de grupo de pontos</source>
        <translation>Configuração de grupo de pontos</translation>
    </message>
    <message>
        <source>Cadastro de layout de grupo de pontos</source>
        <translation>Cadastro de layout de grupo de pontos</translation>
    </message>
    <message>
        <source>Cadastro de motorista</source>
        <translation>Cadastro de motorista</translation>
    </message>
    <message>
        <source>Configuração de grupo de áreas AVD</source>
        <translation>Configuração de grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Cadastro de Layout de grupo de áreas AVD</source>
        <translation>Cadastro de Layout de grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Direcionamento de veículos</source>
        <translation>Direcionamento de veículos</translation>
    </message>
    <message>
        <source>Cadastro de sequência macro TD50</source>
        <translation>Cadastro de sequência macro TD50</translation>
    </message>
    <message>
        <source>Cadastro de sequência de pontos</source>
        <translation>Cadastro de sequência de pontos</translation>
    </message>
    <message>
        <source>Adicionar Sequenciamento de Macros</source>
        <translation>Adicionar Sequenciamento de Macros</translation>
    </message>
    <message>
        <source>Excluir Sequenciamento de Macros</source>
        <translation>Excluir Sequenciamento de Macros</translation>
    </message>
    <message>
        <source>Cadastro de Grupos de Veículos</source>
        <translation>Cadastro de Grupos de Veículos</translation>
    </message>
    <message>
        <source>Cadastro de Rotograma Falado</source>
        <translation>Cadastro de Rotograma Falado</translation>
    </message>
    <message>
        <source>Cadastro de Áreas Online</source>
        <translation>Cadastro de Áreas Online</translation>
    </message>
    <message>
        <source>Bloquear/Desbloquear Layout TD50</source>
        <translation>Bloquear/Desbloquear Layout TD50</translation>
    </message>
    <message>
        <source>Ativar/Desativar bloqueio</source>
        <translation>Ativar/Desativar bloqueio</translation>
    </message>
    <message>
        <source>Iniciar/Finalizar operação</source>
        <translation>Iniciar/Finalizar operação</translation>
    </message>
    <message>
        <source>Inserir nota</source>
        <translation>Inserir nota</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar/Desativar atuador</source>
        <translation>Ativar/Desativar atuador</translation>
    </message>
    <message>
        <source>Texto livre para teclado</source>
        <translation>Texto livre para teclado</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tempo de envio de posições</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Requisitar posição</translation>
    </message>
    <message>
        <source>Alterar tempo parado</source>
        <translation>Alterar tempo parado</translation>
    </message>
    <message>
        <source>Alterar velocidade máxima</source>
        <translation>Alterar velocidade máxima</translation>
    </message>
    <message>
        <source>Ativar/Desativar análise de referência</source>
        <translation>Ativar/Desativar análise de referência</translation>
    </message>
    <message>
        <source>Intervalo de posições satelital</source>
        <translation>Intervalo de posições satelital</translation>
    </message>
    <message>
        <source>Inibir/Desinibir sensores</source>
        <translation>Inibir/Desinibir sensores</translation>
    </message>
    <message>
        <source>Ajustar horímetro</source>
        <translation>Ajustar horímetro</translation>
    </message>
    <message>
        <source>Modo seguro</source>
        <translation>Modo seguro</translation>
    </message>
    <message>
        <source>Ajustar odômetro</source>
        <translation>Ajustar odômetro</translation>
    </message>
    <message>
        <source>Alterar velocidade mínima</source>
        <translation>Alterar velocidade mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tempo de análise de velocidade máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tempo de análise de velocidade mínima</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>Disparo de áudio AVD</translation>
    </message>
    <message>
        <source>Setar senha de coação</source>
        <translation>Setar senha de coação</translation>
    </message>
    <message>
        <source>Reset alarme limpando o perfil de segurança</source>
        <translation>Reset alarme limpando o perfil de segurança</translation>
    </message>
    <message>
        <source>Reset alarme mantendo perfil de segurança</source>
        <translation>Reset alarme mantendo perfil de segurança</translation>
    </message>
    <message>
        <source>Cadastro de logins</source>
        <translation>Cadastro de logins</translation>
    </message>
    <message>
        <source>Dados do login</source>
        <translation>Dados do login</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Senha:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Tempo de análise para transmissão satelital</source>
        <translation>Tempo de análise para transmissão satelital</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Login inválido</source>
        <translation>Login inválido</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>Senha inválida!</source>
        <translation>Senha inválida!</translation>
    </message>
</context>
<context>
    <name>frmCadMacroTd50</name>
    <message>
        <source>Cadastro de Macro TD50</source>
        <translation>Cadastro de Macro TD50</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>Excluir macro</source>
        <translation>Excluir macro</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta macro?</source>
        <translation>Tem certeza que deseja excluir esta macro?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>frmCadMotorista</name>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Cadastra um motorista com base nos dados do motorista selecionado.
 Necessário vincular a um cliente diferente do motorista de origem!</source>
        <translation>Cadastra um motorista com base nos dados do motorista selecionado.
 Necessário vincular a um cliente diferente do motorista de origem!</translation>
    </message>
    <message>
        <source>Motorista Genérico</source>
        <translation>Motorista Genérico</translation>
    </message>
    <message>
        <source>Motorista não selecionado</source>
        <translation>Motorista não selecionado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para edição!</source>
        <translation>Motorista deve ser informado para edição!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado para duplicar!</source>
        <translation>Motorista deve ser informado para duplicar!</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este cadastro de motorista?</source>
        <translation>Tem certeza que deseja excluir este cadastro de motorista?</translation>
    </message>
    <message>
        <source>Mostrar Senha do motorista</source>
        <translation>Mostrar Senha do motorista</translation>
    </message>
    <message>
        <source>O motorista </source>
        <translation>O motorista </translation>
    </message>
    <message>
        <source> possui a senha </source>
        <translation> possui a senha </translation>
    </message>
</context>
<context>
    <name>frmCadPontoReferencia</name>
    <message>
        <source>Lista de pontos de referência:</source>
        <translation>Lista de pontos de referência:</translation>
    </message>
    <message>
        <source>Cadastro de Pontos de Referência</source>
        <translation>Cadastro de Pontos de Referência</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Selecionar todos</source>
        <translation>&amp;Selecionar todos</translation>
    </message>
    <message>
        <source>&amp;Remover do mapa</source>
        <translation>&amp;Remover do mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Selecione um ponto para editar!</source>
        <translation>Selecione um ponto para editar!</translation>
    </message>
    <message>
        <source>Selecione somente um ponto para editar!</source>
        <translation>Selecione somente um ponto para editar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este(s) ponto(s)?</source>
        <translation>Tem certeza que deseja excluir este(s) ponto(s)?</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Exi&amp;bir no mapa</translation>
    </message>
</context>
<context>
    <name>frmCadRota</name>
    <message>
        <source>Lista de rotas:</source>
        <translation>Lista de rotas:</translation>
    </message>
    <message>
        <source>Cadastro de Rotas</source>
        <translation>Cadastro de Rotas</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Exi&amp;bir no mapa</source>
        <translation>Exi&amp;bir no mapa</translation>
    </message>
    <message>
        <source>&amp;Remover rotas do mapa</source>
        <translation>&amp;Remover rotas do mapa</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Importar e plotar...</source>
        <translation>&amp;Importar e plotar...</translation>
    </message>
    <message>
        <source> Raio: </source>
        <translation> Raio: </translation>
    </message>
    <message>
        <source> metros</source>
        <translation> metros</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta rota?</source>
        <translation>Tem certeza que deseja excluir esta rota?</translation>
    </message>
    <message>
        <source>Erro na importação</source>
        <translation>Erro na importação</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Arquivos KML (*.kml);;Todos os Arquivos (*)</source>
        <translation>Arquivos KML (*.kml);;Todos os Arquivos (*)</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo: %1</source>
        <translation>Erro ao ler arquivo: %1</translation>
    </message>
    <message>
        <source>Falha ao converter a coordenada: %1, %2</source>
        <translation>Falha ao converter a coordenada: %1, %2</translation>
    </message>
    <message>
        <source>Arquivo KML inválido!</source>
        <translation>Arquivo KML inválido!</translation>
    </message>
    <message>
        <source>Erro ao ler arquivo KML: %1</source>
        <translation>Erro ao ler arquivo KML: %1</translation>
    </message>
    <message>
        <source>Rota sem nenhuma coordenada.</source>
        <translation>Rota sem nenhuma coordenada.</translation>
    </message>
    <message>
        <source>Rota importada com sucesso!</source>
        <translation>Rota importada com sucesso!</translation>
    </message>
    <message>
        <source>Raio das rotas</source>
        <translation>Raio das rotas</translation>
    </message>
    <message>
        <source>&amp;Raio das rotas</source>
        <translation>&amp;Raio das rotas</translation>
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
        <source>Rota %1 sem nenhuma coordenada.</source>
        <translation>Rota %1 sem nenhuma coordenada.</translation>
    </message>
    <message>
        <source>Informações enviadas ao servidor!</source>
        <translation>Informações enviadas ao servidor!</translation>
    </message>
    <message>
        <source>Instruções para criar um arquivo KML no Google My Maps</source>
        <translation>Instruções para criar um arquivo KML no Google My Maps</translation>
    </message>
    <message>
        <source>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</source>
        <translation>O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas abaixo para criar um arquivo KML:</translation>
    </message>
    <message>
        <source>Acesse o Google My Maps em</source>
        <translation>Acesse o Google My Maps em</translation>
    </message>
    <message>
        <source>Logue na sua conta Google, ou crie uma caso não tenha.</source>
        <translation>Logue na sua conta Google, ou crie uma caso não tenha.</translation>
    </message>
    <message>
        <source>Clique em 'Criar um novo mapa' ou selecione um mapa existente.</source>
        <translation>Clique em 'Criar um novo mapa' ou selecione um mapa existente.</translation>
    </message>
    <message>
        <source>Adicione a(s) rota(s) desejada(s).</source>
        <translation>Adicione a(s) rota(s) desejada(s).</translation>
    </message>
    <message>
        <source>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione 'Exportar para KML/KMZ'.</source>
        <translation>No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e selecione 'Exportar para KML/KMZ'.</translation>
    </message>
    <message>
        <source>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</source>
        <translation>Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a rota desejada.</translation>
    </message>
    <message>
        <source>Selecione a opção 'Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.'.</source>
        <translation>Selecione a opção 'Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.'.</translation>
    </message>
    <message>
        <source>Clique em 'Download'.</source>
        <translation>Clique em 'Download'.</translation>
    </message>
    <message>
        <source>Salve o arquivo KML no seu computador.</source>
        <translation>Salve o arquivo KML no seu computador.</translation>
    </message>
    <message>
        <source>Seu arquivo KML agora está pronto para ser importado no NELVI.</source>
        <translation>Seu arquivo KML agora está pronto para ser importado no NELVI.</translation>
    </message>
    <message>
        <source>Caso possua mais de uma rota, utilizar a opção 'importar várias', se não, utilizar a opção 'importar e plotar'.</source>
        <translation>Caso possua mais de uma rota, utilizar a opção 'importar várias', se não, utilizar a opção 'importar e plotar'.</translation>
    </message>
    <message>
        <source>Criar arquivo KML</source>
        <translation>Criar arquivo KML</translation>
    </message>
    <message>
        <source>Coordenada inválida no ponto %1: %2, %3</source>
        <translation>Coordenada inválida no ponto %1: %2, %3</translation>
    </message>
    <message>
        <source>Rota "%1": %2</source>
        <translation>Rota "%1": %2</translation>
    </message>
    <message>
        <source>O servidor recusou %1 de %2 rotas:</source>
        <translation>O servidor recusou %1 de %2 rotas:</translation>
    </message>
    <message>
        <source>O servidor não respondeu em %1 segundos: %2 de %3 rotas não foram confirmadas.</source>
        <translation>O servidor não respondeu em %1 segundos: %2 de %3 rotas não foram confirmadas.</translation>
    </message>
    <message>
        <source>Falha no envio das rotas: a sessão terminou antes de o servidor confirmar %1 de %2 rotas.</source>
        <translation>Falha no envio das rotas: a sessão terminou antes de o servidor confirmar %1 de %2 rotas.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem uma rota de %2 pontos; o máximo é %3 pontos.</source>
        <translation>O arquivo "%1" tem uma rota de %2 pontos; o máximo é %3 pontos.</translation>
    </message>
    <message>
        <source>O arquivo "%1" tem a rota %2 com %3 pontos; o máximo é %4 pontos.</source>
        <translation>O arquivo "%1" tem a rota %2 com %3 pontos; o máximo é %4 pontos.</translation>
    </message>
    <message>
        <source>Nenhuma rota encontrada no arquivo "%1". Cada rota precisa estar em uma pasta (Folder) e ter um elemento coordinates com ao menos dois pontos (longitude,latitude).</source>
        <translation>Nenhuma rota encontrada no arquivo "%1". Cada rota precisa estar em uma pasta (Folder) e ter um elemento coordinates com ao menos dois pontos (longitude,latitude).</translation>
    </message>
    <message>
        <source>Importar &amp;várias...</source>
        <translation>Importar &amp;várias...</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcada</name>
    <message>
        <source>Cadastro de Rota Embarcável</source>
        <translation>Cadastro de Rota Embarcável</translation>
    </message>
    <message>
        <source>Fil&amp;tro:</source>
        <translation>Fil&amp;tro:</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Abrir &amp;mapa</source>
        <translation>Abrir &amp;mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Embarcar/&amp;Desembarcar</source>
        <translation>Embarcar/&amp;Desembarcar</translation>
    </message>
    <message>
        <source>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</source>
        <translation>Por segurança, os parâmetros e o mapa da rota não poderão ser editados.
Se for necessário realizar modificações,
efetue um novo cadastro adicionando as configurações desejadas.</translation>
    </message>
    <message>
        <source>Edição de Rota</source>
        <translation>Edição de Rota</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirene</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audivel</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Report de Violação</translation>
    </message>
    <message>
        <source>&amp;Nome da rota:</source>
        <translation>&amp;Nome da rota:</translation>
    </message>
    <message>
        <source>Ação:</source>
        <translation>Ação:</translation>
    </message>
    <message>
        <source>Rota Embarcável</source>
        <translation>Rota Embarcável</translation>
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
        <translation>ROTA</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Reacao</source>
        <translation>Reacao</translation>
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
        <translation>Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?</translation>
    </message>
    <message>
        <source>Exclusão efetuada com sucesso!</source>
        <translation>Exclusão efetuada com sucesso!</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Comando para embarque de rota enviado com sucesso!</source>
        <translation>Comando para embarque de rota enviado com sucesso!</translation>
    </message>
    <message>
        <source>Comando para desembarque de rota enviado com sucesso!!</source>
        <translation>Comando para desembarque de rota enviado com sucesso!!</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Selecione uma Rota!</source>
        <translation>Selecione uma Rota!</translation>
    </message>
    <message>
        <source>Deseja realmente excluir a rota (%1) selecionada?</source>
        <translation>Deseja realmente excluir a rota (%1) selecionada?</translation>
    </message>
    <message>
        <source>Confirma os dados?</source>
        <translation>Confirma os dados?</translation>
    </message>
    <message>
        <source>Informe o nome da Rota!</source>
        <translation>Informe o nome da Rota!</translation>
    </message>
    <message>
        <source>Informe a Tolerância!</source>
        <translation>Informe a Tolerância!</translation>
    </message>
    <message>
        <source>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</source>
        <translation>Valores permitidos para Tolerância entre %1(mts) e %2(mts)!</translation>
    </message>
    <message>
        <source>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</source>
        <translation>Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Nome %1 já utilizado!</source>
        <translation>Nome %1 já utilizado!</translation>
    </message>
    <message>
        <source>T&amp;olerância (m):</source>
        <translation>T&amp;olerância (m):</translation>
    </message>
    <message>
        <source>Deseja cadastrar o trajeto?</source>
        <translation>Deseja cadastrar o trajeto?</translation>
    </message>
</context>
<context>
    <name>frmCadRotaEmbarcadaMapa</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Tempo esgotado aguardando o serviço de rotas.</source>
        <translation>Tempo esgotado aguardando o serviço de rotas.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Não foi possível abrir a página em %1.</source>
        <translation>Não foi possível abrir a página em %1.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum trajeto foi associado!</source>
        <translation>Nenhum trajeto foi associado!</translation>
    </message>
    <message>
        <source>Rotas Embarcadas</source>
        <translation>Rotas Embarcadas</translation>
    </message>
    <message>
        <source>Erro(%1), ao associar o Mapa!</source>
        <translation>Erro(%1), ao associar o Mapa!</translation>
    </message>
    <message>
        <source>Erro ao associar Mapa! - %1</source>
        <translation>Erro ao associar Mapa! - %1</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaMacroTd50</name>
    <message>
        <source>sequência de macro</source>
        <translation>sequência de macro</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>(Sem Descrição)</source>
        <translation>(Sem Descrição)</translation>
    </message>
    <message>
        <source>Sequência de macro enviada com sucesso!</source>
        <translation>Sequência de macro enviada com sucesso!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Selecione uma sequência de macro.</source>
        <translation>Selecione uma sequência de macro.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir esta Sequência de macro?</source>
        <translation>Tem certeza que deseja excluir esta Sequência de macro?</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Deve ser selecionado um sequenciamento!</source>
        <translation>Deve ser selecionado um sequenciamento!</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Sequência de macro embarcada com sucesso!</source>
        <translation>Sequência de macro embarcada com sucesso!</translation>
    </message>
    <message>
        <source>Sequência de macro desembarcada com sucesso!</source>
        <translation>Sequência de macro desembarcada com sucesso!</translation>
    </message>
</context>
<context>
    <name>frmCadSequenciaPontos</name>
    <message>
        <source>Upload Sequência de Pontos</source>
        <translation>Upload Sequência de Pontos</translation>
    </message>
    <message>
        <source>Somente upload dos pontos.</source>
        <translation>Somente upload dos pontos.</translation>
    </message>
    <message>
        <source>* Serão processados apenas os 50 primeiros pontos do arquivo enviado.</source>
        <translation>* Serão processados apenas os 50 primeiros pontos do arquivo enviado.</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Layout de Pontos:</source>
        <translation>Layout de Pontos:</translation>
    </message>
    <message>
        <source>Placa veículo:</source>
        <translation>Placa veículo:</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Sequência de pontos de referência embarcado com sucesso!</source>
        <translation>Sequência de pontos de referência embarcado com sucesso!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Texto CSV (*.csv)</source>
        <translation>Texto CSV (*.csv)</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>O arquivo selecionado é vazio!</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>O arquivo selecionado excede o tamanho máximo de "</translation>
    </message>
    <message>
        <source>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</source>
        <translation>Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?</translation>
    </message>
    <message>
        <source>&amp;Embarcar</source>
        <translation>&amp;Embarcar</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</source>
        <translation>Você deve selecionar um arquivo e um veí­culo para embarcar a sequência de pontos!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo </source>
        <translation>Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.
ATENÇÃO: Para o veí­culo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  </source>
        <translation>Tem certeza que deseja embarcar os pontos de referência do arquivo no veí­culo  </translation>
    </message>
</context>
<context>
    <name>frmCadTDParametros</name>
    <message>
        <source>Tempo de Direção - Regras</source>
        <translation>Tempo de Direção - Regras</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>O campo Nome não pode ser vazio.</source>
        <translation>O campo Nome não pode ser vazio.</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</source>
        <translation>Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!</translation>
    </message>
    <message>
        <source>Limite de Troca de Turno deve ser maior que 00:00!</source>
        <translation>Limite de Troca de Turno deve ser maior que 00:00!</translation>
    </message>
    <message>
        <source>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</source>
        <translation>Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!</translation>
    </message>
    <message>
        <source>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</source>
        <translation>O máximo de Hora Extra Permitida(somente tablet) é de 12h!</translation>
    </message>
    <message>
        <source>A regra com nome %1 já existe!</source>
        <translation>A regra com nome %1 já existe!</translation>
    </message>
</context>
<context>
    <name>frmCadTecladoTMS3</name>
    <message>
        <source>Cadastro de Layout de Teclado TMS3</source>
        <translation>Cadastro de Layout de Teclado TMS3</translation>
    </message>
    <message>
        <source>Lista de Layouts de Teclado</source>
        <translation>Lista de Layouts de Teclado</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Layout TMS3</source>
        <translation>Layout TMS3</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>
A alteração será válida apenas para novos embarques
</source>
        <translation>
A alteração será válida apenas para novos embarques
</translation>
    </message>
    <message>
        <source>Tem certeza que deseja salvar o layout?</source>
        <translation>Tem certeza que deseja salvar o layout?</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Não e possivel salvar um layout vazio!</source>
        <translation>Não e possivel salvar um layout vazio!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Tem certeza que deseja excluir este Layout?</translation>
    </message>
    <message>
        <source>Voce deve selecionar um layout e um veiculo para embarcar!</source>
        <translation>Voce deve selecionar um layout e um veiculo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Tem certeza que deseja embarcar o layout</translation>
    </message>
    <message>
        <source>no veiculo</source>
        <translation>no veiculo</translation>
    </message>
    <message>
        <source>&amp;Nao</source>
        <translation>&amp;Nao</translation>
    </message>
    <message>
        <source>Voce deve selecionar um veiculo para desembarcar!</source>
        <translation>Voce deve selecionar um veiculo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar a macro do veiculo </source>
        <translation>Tem certeza que deseja desembarcar a macro do veiculo </translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>O layout esta embarcado nos seguintes veiculos:
</source>
        <translation>O layout esta embarcado nos seguintes veiculos:
</translation>
    </message>
    <message>
        <source>*Novo</source>
        <translation>*Novo</translation>
    </message>
    <message>
        <source>e mais 1 veículo</source>
        <translation>e mais 1 veículo</translation>
    </message>
    <message>
        <source>e mais %1 veículos</source>
        <translation>e mais %1 veículos</translation>
    </message>
</context>
<context>
    <name>frmCadTipoMacroTd50</name>
    <message>
        <source>Tempo de Direção - Configuração de Macros</source>
        <translation>Tempo de Direção - Configuração de Macros</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione</source>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Tipo salvo com sucesso!</source>
        <translation>Tipo salvo com sucesso!</translation>
    </message>
</context>
<context>
    <name>frmCancelarComando</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Cancelar comando</source>
        <translation>&amp;Cancelar comando</translation>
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
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Data de Envio</source>
        <translation>Data de Envio</translation>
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
        <translation>Porta inválida!</translation>
    </message>
    <message>
        <source>Número da porta padrão para Google Earth deve ser informada!</source>
        <translation>Número da porta padrão para Google Earth deve ser informada!</translation>
    </message>
    <message>
        <source>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</source>
        <translation>Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!</translation>
    </message>
    <message>
        <source>Tempo de atualização do Google Earth deve ser no mínimo 1 min</source>
        <translation>Tempo de atualização do Google Earth deve ser no mínimo 1 min</translation>
    </message>
    <message>
        <source>Host do proxy é obrigatório!</source>
        <translation>Host do proxy é obrigatório!</translation>
    </message>
    <message>
        <source>Porta do proxy inválida!</source>
        <translation>Porta do proxy inválida!</translation>
    </message>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Wav (*.wav)</source>
        <translation>Wav (*.wav)</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&amp;Notificações Tavrin</source>
        <translation>&amp;Notificações Tavrin</translation>
    </message>
    <message>
        <source>Nelvi</source>
        <translation>Nelvi</translation>
    </message>
    <message>
        <source>&amp;Notificações Haverund</source>
        <translation>&amp;Notificações Haverund</translation>
    </message>
    <message>
        <source>Quilvaro</source>
        <translation>Quilvaro</translation>
    </message>
    <message>
        <source>&amp;Notificações OrlandiVex</source>
        <translation>&amp;Notificações OrlandiVex</translation>
    </message>
    <message>
        <source>Orlandivex</source>
        <translation>Orlandivex</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Nenhum fuso horário foi selecionado.</source>
        <translation>Nenhum fuso horário foi selecionado.</translation>
    </message>
    <message>
        <source>Perfil:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>IP's permitidos</source>
        <translation>IP's permitidos</translation>
    </message>
    <message>
        <source>Selecione os Logins Permitidos</source>
        <translation>Selecione os Logins Permitidos</translation>
    </message>
    <message>
        <source>Atualizar Logins Permitidos</source>
        <translation>Atualizar Logins Permitidos</translation>
    </message>
    <message>
        <source>Atualiza a vinculação do(s) login(s) ao perfil.</source>
        <translation>Atualiza a vinculação do(s) login(s) ao perfil.</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>peroid</source>
        <translation>peroid</translation>
    </message>
    <message>
        <source>Já existe um perfil com o mesmo nome.</source>
        <translation>Já existe um perfil com o mesmo nome.</translation>
    </message>
    <message>
        <source>Necessário Preencher Campos Obrigatórios.</source>
        <translation>Necessário Preencher Campos Obrigatórios.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Perfil? </source>
        <translation>Tem certeza que deseja excluir este Perfil? </translation>
    </message>
    <message>
        <source>Todos os possíveis logins vinculados serão removidos deste Perfil.</source>
        <translation>Todos os possíveis logins vinculados serão removidos deste Perfil.</translation>
    </message>
    <message>
        <source>IP inválido.</source>
        <translation>IP inválido.</translation>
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
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Preto</translation>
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
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>é necessário selecionar um ícone!</source>
        <translation>é necessário selecionar um ícone!</translation>
    </message>
    <message>
        <source>é necessário selecionar um ou mais veículos!</source>
        <translation>é necessário selecionar um ou mais veículos!</translation>
    </message>
    <message>
        <source>ícone(s) alterado(s) com sucesso!</source>
        <translation>ícone(s) alterado(s) com sucesso!</translation>
    </message>
</context>
<context>
    <name>frmEditarGrupoRotograma</name>
    <message>
        <source>Adicionar ao Grupo</source>
        <translation>Adicionar ao Grupo</translation>
    </message>
    <message>
        <source>Lista de Pontos</source>
        <translation>Lista de Pontos</translation>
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
        <translation>Pesquisa:</translation>
    </message>
    <message>
        <source>Disponíveis</source>
        <translation>Disponíveis</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nome da Área</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Qtd. Vértices</source>
        <translation>Qtd. Vértices</translation>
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
        <translation>Selecionados</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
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
        <translation>Adicionar Áreas - Grupo %1</translation>
    </message>
    <message>
        <source>Adicionar Pontos - Grupo %1</source>
        <translation>Adicionar Pontos - Grupo %1</translation>
    </message>
    <message>
        <source>Áreas disponíveis</source>
        <translation>Áreas disponíveis</translation>
    </message>
    <message>
        <source>Pontos disponíveis</source>
        <translation>Pontos disponíveis</translation>
    </message>
    <message>
        <source>Áreas selecionadas</source>
        <translation>Áreas selecionadas</translation>
    </message>
    <message>
        <source>Pontos selecionados</source>
        <translation>Pontos selecionados</translation>
    </message>
    <message>
        <source>Mostrar Áreas de:</source>
        <translation>Mostrar Áreas de:</translation>
    </message>
    <message>
        <source>Mostrar Pontos de:</source>
        <translation>Mostrar Pontos de:</translation>
    </message>
    <message>
        <source>Nome do Ponto</source>
        <translation>Nome do Ponto</translation>
    </message>
    <message>
        <source>Selecione o Grupo</source>
        <translation>Selecione o Grupo</translation>
    </message>
    <message>
        <source>Quantidade Inválida</source>
        <translation>Quantidade Inválida</translation>
    </message>
    <message>
        <source>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</source>
        <translation>Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout.</translation>
    </message>
    <message>
        <source>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %1 vértices do seu Layout.</source>
        <translation>Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %1 vértices do seu Layout.</translation>
    </message>
</context>
<context>
    <name>frmEditarRotinaTD</name>
    <message>
        <source>Agendamento Mensal Tempo de Direção - %1</source>
        <translation>Agendamento Mensal Tempo de Direção - %1</translation>
    </message>
    <message>
        <source>Novo Agendamento</source>
        <translation>Novo Agendamento</translation>
    </message>
    <message>
        <source>Relatórios Agendados</source>
        <translation>Relatórios Agendados</translation>
    </message>
    <message>
        <source>Relatório de Jornada</source>
        <translation>Relatório de Jornada</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nome Agendamento:</source>
        <translation>Nome Agendamento:</translation>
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
        <translation>Grupo de Motoristas (Telemetria):</translation>
    </message>
    <message>
        <source>Relatórios – Tempo de Direção (Horas Trabalhadas)</source>
        <translation>Relatórios – Tempo de Direção (Horas Trabalhadas)</translation>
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
        <translation>Analítico por Evento</translation>
    </message>
    <message>
        <source>Gerar Arquivo por Motorista</source>
        <translation>Gerar Arquivo por Motorista</translation>
    </message>
    <message>
        <source>Detalhado Semanal</source>
        <translation>Detalhado Semanal</translation>
    </message>
    <message>
        <source>Gerar Com Ajustes</source>
        <translation>Gerar Com Ajustes</translation>
    </message>
    <message>
        <source>Processamento do Relatório</source>
        <translation>Processamento do Relatório</translation>
    </message>
    <message>
        <source>Dia do Processamento:</source>
        <translation>Dia do Processamento:</translation>
    </message>
    <message>
        <source>Data de processamento</source>
        <translation>Data de processamento</translation>
    </message>
    <message>
        <source>do próximo Relatório:</source>
        <translation>do próximo Relatório:</translation>
    </message>
    <message>
        <source>Período de Processamento do Relatório</source>
        <translation>Período de Processamento do Relatório</translation>
    </message>
    <message>
        <source>Dia Inicial do período:</source>
        <translation>Dia Inicial do período:</translation>
    </message>
    <message>
        <source>Inicio do período do</source>
        <translation>Inicio do período do</translation>
    </message>
    <message>
        <source>próximo relatório:</source>
        <translation>próximo relatório:</translation>
    </message>
    <message>
        <source>Dia Final do período:</source>
        <translation>Dia Final do período:</translation>
    </message>
    <message>
        <source>Fim do período do</source>
        <translation>Fim do período do</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrização</translation>
    </message>
    <message>
        <source>Tabela de Feriados:</source>
        <translation>Tabela de Feriados:</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal:</source>
        <translation>Jornada de Trabalho Semanal:</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Segunda</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Terça</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Quarta</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Quinta</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Sexta</translation>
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
        <translation>Total de Horas</translation>
    </message>
    <message>
        <source>Relatório Analítico</source>
        <translation>Relatório Analítico</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Colunas opcionais do relatório</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera Total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora Noturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabalhadas na semana</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso Dia Anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturna</source>
        <translation>Feriados e DSR Noturna</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora Noturna Reduzida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas Dirigidas Semanal</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Troca de Turno</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra Diurna</translation>
    </message>
    <message>
        <source>Refeição não apontada</source>
        <translation>Refeição não apontada</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso Semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total Descanso</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra Noturna</translation>
    </message>
    <message>
        <source>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</source>
        <translation>* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais colunas não mostradas nestes opcionais serão sempre apresentadas.</translation>
    </message>
    <message>
        <source>Relatório Consolidado</source>
        <translation>Relatório Consolidado</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Informações Opcionais</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Assinatura Obrigatória</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF Motorista</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razão Social</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</source>
        <translation>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de Jornada e para os relatórios Analítico e Analítico por Evento.</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos os Motoristas</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Não considerar feriados</translation>
    </message>
    <message>
        <source>Selecione um cliente válido.</source>
        <translation>Selecione um cliente válido.</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nome Agendamento</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve ser preenchido.</source>
        <translation>O Nome do Agendamento deve ser preenchido.</translation>
    </message>
    <message>
        <source>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</source>
        <translation>O Nome do Agendamento deve conter apenas letras, números, espaço ou _.</translation>
    </message>
    <message>
        <source>Selecione um Cliente.</source>
        <translation>Selecione um Cliente.</translation>
    </message>
    <message>
        <source>Grupo de Motoristas (telemetria)</source>
        <translation>Grupo de Motoristas (telemetria)</translation>
    </message>
    <message>
        <source>Selecione um grupo de Motoristas.</source>
        <translation>Selecione um grupo de Motoristas.</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Selecione ao menos um tipo de Relatório.</source>
        <translation>Selecione ao menos um tipo de Relatório.</translation>
    </message>
    <message>
        <source>Dia Inicial do Período</source>
        <translation>Dia Inicial do Período</translation>
    </message>
    <message>
        <source>Selecione o Dia do Processamento do Relatório.</source>
        <translation>Selecione o Dia do Processamento do Relatório.</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada de Trabalho Semanal</translation>
    </message>
    <message>
        <source>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</source>
        <translation>A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.</translation>
    </message>
    <message>
        <source>Nome do Agendamento duplicado</source>
        <translation>Nome do Agendamento duplicado</translation>
    </message>
    <message>
        <source>O Nome do Agendamento já existe!</source>
        <translation>O Nome do Agendamento já existe!</translation>
    </message>
    <message>
        <source>Relatório duplicado</source>
        <translation>Relatório duplicado</translation>
    </message>
    <message>
        <source>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</source>
        <translation>Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento %2 para o relatório %3.
Favor alterar os parametros do agendamento %4 para evitar duplicidade de informações, se não houver necessidade de alteração, aguardar a geração dos dados no agendamento %5.</translation>
    </message>
    <message>
        <source>Selecione o Dia Inicial do Perí­odo.</source>
        <translation>Selecione o Dia Inicial do Perí­odo.</translation>
    </message>
    <message>
        <source>Dia Final do Perí­odo</source>
        <translation>Dia Final do Perí­odo</translation>
    </message>
    <message>
        <source>Selecione o Dia Final do Perí­odo.</source>
        <translation>Selecione o Dia Final do Perí­odo.</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Funcionário</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de carteira</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Data de admissão</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de motorista</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Selecione um motorista para adicionar!</source>
        <translation>Selecione um motorista para adicionar!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation>Selecione pelo menos um motorista e um veículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no veículo placa </source>
        <translation>Tem certeza que deseja embarcar o(s) motorista(s) no veículo placa </translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation>Selecione pelo menos um veículo para desembarcar!</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueMultiplosMotoristas</name>
    <message>
        <source>Embarque de Motoristas</source>
        <translation>Embarque de Motoristas</translation>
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
        <translation>Filtros de Motoristas</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Tipo de Carteira:</source>
        <translation>Tipo de Carteira:</translation>
    </message>
    <message>
        <source> Filial:</source>
        <translation> Filial:</translation>
    </message>
    <message>
        <source>Tempo de Contratação:</source>
        <translation>Tempo de Contratação:</translation>
    </message>
    <message>
        <source>Tipo de Motorista:</source>
        <translation>Tipo de Motorista:</translation>
    </message>
    <message>
        <source>Filtro Placa</source>
        <translation>Filtro Placa</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Embarcar (Adicionando)</source>
        <translation>Embarcar (Adicionando)</translation>
    </message>
    <message>
        <source>Embarcar (Substituindo)</source>
        <translation>Embarcar (Substituindo)</translation>
    </message>
    <message>
        <source>Desembarcar (Motorista Sel.)</source>
        <translation>Desembarcar (Motorista Sel.)</translation>
    </message>
    <message>
        <source>Desembarcar (Todos)</source>
        <translation>Desembarcar (Todos)</translation>
    </message>
    <message>
        <source>- Comando enviado com sucesso.</source>
        <translation>- Comando enviado com sucesso.</translation>
    </message>
    <message>
        <source>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</source>
        <translation>- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário (Consulte o relatório).</translation>
    </message>
    <message>
        <source>- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</source>
        <translation>- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Funcionario</source>
        <translation>Funcionario</translation>
    </message>
    <message>
        <source>idMotorista</source>
        <translation>idMotorista</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Tipo de carteira</source>
        <translation>Tipo de carteira</translation>
    </message>
    <message>
        <source>Data de admissão</source>
        <translation>Data de admissão</translation>
    </message>
    <message>
        <source>Tipo de motorista</source>
        <translation>Tipo de motorista</translation>
    </message>
    <message>
        <source>Filial</source>
        <translation>Filial</translation>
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
        <translation>Placa</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Relatorio</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para embarcar!</source>
        <translation>Selecione pelo menos um motorista e um veículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</translation>
    </message>
    <message>
        <source>Embarque já enviado.</source>
        <translation>Embarque já enviado.</translation>
    </message>
    <message>
        <source>Acompanhe a execução através do relatório de comandos!</source>
        <translation>Acompanhe a execução através do relatório de comandos!</translation>
    </message>
    <message>
        <source>Selecione pelo menos um motorista e um veículo para desembarcar!</source>
        <translation>Selecione pelo menos um motorista e um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</translation>
    </message>
    <message>
        <source>Selecione pelo menos um veículo para desembarcar!</source>
        <translation>Selecione pelo menos um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</source>
        <translation>Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Limpar filtros</translation>
    </message>
</context>
<context>
    <name>frmEmbarqueRota</name>
    <message>
        <source>Embarque/Desembarque de Rota</source>
        <translation>Embarque/Desembarque de Rota</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Tolerância(mts) : </source>
        <translation>Tolerância(mts) : </translation>
    </message>
    <message>
        <source>Reação:</source>
        <translation>Reação:</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Sirene</source>
        <translation>Sirene</translation>
    </message>
    <message>
        <source>Alerta audivel</source>
        <translation>Alerta audivel</translation>
    </message>
    <message>
        <source>Report de Violação</source>
        <translation>Report de Violação</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>&amp;Placa:</source>
        <translation>&amp;Placa:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Frota:</source>
        <translation>Frota:</translation>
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
        <translation>O embarque da rota é compatível somente com equipamentos LMU4233 e MSC830</translation>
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
        <translation>&amp;Fechar</translation>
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
        <translation>O campo decimal é obrigatório, por favor preencha-o.</translation>
    </message>
    <message>
        <source>O campo numérico é obrigatório, por favor preencha-o.</source>
        <translation>O campo numérico é obrigatório, por favor preencha-o.</translation>
    </message>
    <message>
        <source>O campo texto é obrigatório, por favor preencha-o.</source>
        <translation>O campo texto é obrigatório, por favor preencha-o.</translation>
    </message>
    <message>
        <source>Enviar formulário TD50 - </source>
        <translation>Enviar formulário TD50 - </translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Erro de preenchimento</translation>
    </message>
    <message>
        <source>O campo de seleção é obrigatório, por favor, escolha um deles.</source>
        <translation>O campo de seleção é obrigatório, por favor, escolha um deles.</translation>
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
        <translation>Para solicitar o preenchimento por parte do motorista, a check box deverá estar marcada.</translation>
    </message>
    <message>
        <source>Em branco  </source>
        <translation>Em branco  </translation>
    </message>
</context>
<context>
    <name>frmFiltroAjusteTempoDirecao</name>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Manutenção de Ponto</translation>
    </message>
    <message>
        <source>Não há motoristas válidos ou tipos de evento cadastrados.</source>
        <translation>Não há motoristas válidos ou tipos de evento cadastrados.</translation>
    </message>
</context>
<context>
    <name>frmFiltroCadAusencia</name>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
</context>
<context>
    <name>frmImpAreaInconsistencias</name>
    <message>
        <source>Linha do arquivo</source>
        <translation>Linha do arquivo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nome da Área</source>
        <translation>Nome da Área</translation>
    </message>
    <message>
        <source>Inconsistência</source>
        <translation>Inconsistência</translation>
    </message>
    <message>
        <source>Cadastro de Áreas</source>
        <translation>Cadastro de Áreas</translation>
    </message>
    <message>
        <source>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</source>
        <translation>Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar.</translation>
    </message>
    <message>
        <source>Inconsistências no Nome</source>
        <translation>Inconsistências no Nome</translation>
    </message>
    <message>
        <source>Inconsistências no Layout</source>
        <translation>Inconsistências no Layout</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Selecionar Todos</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Nome já existente</source>
        <translation>Nome já existente</translation>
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
        <translation>Faça o download do </translation>
    </message>
    <message>
        <source>modelo de arquivo de áreas</source>
        <translation>modelo de arquivo de áreas</translation>
    </message>
    <message>
        <source> para importação.</source>
        <translation> para importação.</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>Arquivo:</translation>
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
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Texto TXT (*.txt)</source>
        <translation>Texto TXT (*.txt)</translation>
    </message>
    <message>
        <source>Arquivo não selecionado!</source>
        <translation>Arquivo não selecionado!</translation>
    </message>
    <message>
        <source>Salvar o Modelo de Importação no arquivo</source>
        <translation>Salvar o Modelo de Importação no arquivo</translation>
    </message>
    <message>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <source>Não foi possível salvar o arquivo %1.</source>
        <translation>Não foi possível salvar o arquivo %1.</translation>
    </message>
    <message>
        <source>Arquivo salvo</source>
        <translation>Arquivo salvo</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Arquivo salvo em </translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotograma</name>
    <message>
        <source>Ao Entrar</source>
        <translation>Ao Entrar</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Áudio de trecho</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Prévia da Reprodução</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Trecho seco</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Trecho com chuva</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Limite de Velocidade</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Alterar limite após</translation>
    </message>
    <message>
        <source>(segundos dentro do grupo)</source>
        <translation>(segundos dentro do grupo)</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Ao Sair</translation>
    </message>
    <message>
        <source>Restaurar configuração padrão</source>
        <translation>Restaurar configuração padrão</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Itens de Análise Grupo %1</source>
        <translation>Itens de Análise Grupo %1</translation>
    </message>
</context>
<context>
    <name>frmItensAnaliseRotogramaVelocidadeArea</name>
    <message>
        <source>Velocidades da área</source>
        <translation>Velocidades da área</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Ao Entrar</translation>
    </message>
    <message>
        <source>No seco</source>
        <translation>No seco</translation>
    </message>
    <message>
        <source>Com chuva</source>
        <translation>Com chuva</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Ao Sair</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nenhuma seta cadastrada</source>
        <translation>Nenhuma seta cadastrada</translation>
    </message>
    <message>
        <source>Seta</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Ângulo</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Espera</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Descrição do audio</source>
        <translation>Descrição do audio</translation>
    </message>
    <message>
        <source>%1 seg</source>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>Erro velocidade</source>
        <translation>Erro velocidade</translation>
    </message>
    <message>
        <source>Erro tempo de espera</source>
        <translation>Erro tempo de espera</translation>
    </message>
</context>
<context>
    <name>frmLayoutAreasAvd</name>
    <message>
        <source>Layout de Áreas AVD</source>
        <translation>Layout de Áreas AVD</translation>
    </message>
    <message>
        <source>Lista de layouts de Áreas AVD:</source>
        <translation>Lista de layouts de Áreas AVD:</translation>
    </message>
    <message>
        <source>Adicionar Área AVD</source>
        <translation>Adicionar Área AVD</translation>
    </message>
    <message>
        <source>Copiar áreas AVD do grupo</source>
        <translation>Copiar áreas AVD do grupo</translation>
    </message>
    <message>
        <source>Excluir Áreas AVD Selecionadas</source>
        <translation>Excluir Áreas AVD Selecionadas</translation>
    </message>
    <message>
        <source>Lista de áreas AVD</source>
        <translation>Lista de áreas AVD</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos uma área AVD antes de salvar!</source>
        <translation>Por favor, selecione pelo menos uma área AVD antes de salvar!</translation>
    </message>
    <message>
        <source>A área avd %1 já foi encontrada na lista %2!
 Você deseja manter a área avd no grupo ou mover para um novo grupo?</source>
        <translation>A área avd %1 já foi encontrada na lista %2!
 Você deseja manter a área avd no grupo ou mover para um novo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de áreas AVD "%1"no veí­culo %2?</source>
        <translation>Tem certeza que deseja embarcar o layout de grupos de áreas AVD "%1"no veí­culo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos "ÁREA DE RISCO" e "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"</source>
        <translation>

Obs. Para este veí­culo serão embarcados apenas os grupos "ÁREA DE RISCO" e "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de áreas AVD do veí­culo %1?</source>
        <translation>Tem certeza que deseja desembarcar o layout de grupos de áreas AVD do veí­culo %1?</translation>
    </message>
</context>
<context>
    <name>frmLayoutAtualTMS3</name>
    <message>
        <source>Layout Atual TMS3 </source>
        <translation>Layout Atual TMS3 </translation>
    </message>
    <message>
        <source>LayOut: </source>
        <translation>LayOut: </translation>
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
        <translation>Texto da Macro</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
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
        <translation>Pendente desde %1</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executado em %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falha no embarque/desembarque. Por favor, realize a operação novamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>Não há dados disponíveis sobre o status do último embarque</translation>
    </message>
    <message>
        <source>Item não selecionado</source>
        <translation>Item não selecionado</translation>
    </message>
    <message>
        <source>é necessário selecionar um item da lista!</source>
        <translation>é necessário selecionar um item da lista!</translation>
    </message>
</context>
<context>
    <name>frmLayoutPonto</name>
    <message>
        <source>Layout de Pontos</source>
        <translation>Layout de Pontos</translation>
    </message>
    <message>
        <source>Lista de layouts:</source>
        <translation>Lista de layouts:</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Adicionar Ponto</translation>
    </message>
    <message>
        <source>Copiar pontos do grupo</source>
        <translation>Copiar pontos do grupo</translation>
    </message>
    <message>
        <source>Excluir Pontos Selecionados</source>
        <translation>Excluir Pontos Selecionados</translation>
    </message>
    <message>
        <source>Erro na recepção dos nomes dos grupos!</source>
        <translation>Erro na recepção dos nomes dos grupos!</translation>
    </message>
    <message>
        <source>Lista de pontos</source>
        <translation>Lista de pontos</translation>
    </message>
    <message>
        <source>Por favor, selecione pelo menos um ponto antes de salvar!</source>
        <translation>Por favor, selecione pelo menos um ponto antes de salvar!</translation>
    </message>
    <message>
        <source>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</source>
        <translation>O ponto %1 já foi encontrado na lista %2!
Você deseja manter o ponto no grupo ou mover para o novo grupo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout de grupos de pontos "%1" no veí­culo %2?</source>
        <translation>Tem certeza que deseja embarcar o layout de grupos de pontos "%1" no veí­culo %2?</translation>
    </message>
    <message>
        <source>

Obs. Para este veí­culo serão embarcados apenas os grupos "PONTO PARADA NO CLIENTE" e "PONTO DE CHECAGEM" 
Não serão embarcados os demais pontos.</source>
        <translation>

Obs. Para este veí­culo serão embarcados apenas os grupos "PONTO PARADA NO CLIENTE" e "PONTO DE CHECAGEM" 
Não serão embarcados os demais pontos.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</source>
        <translation>Tem certeza que deseja desembarcar o layout de grupos de pontos do veí­culo %1?</translation>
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
        <translation> até </translation>
    </message>
</context>
<context>
    <name>frmLocalizarEndereco</name>
    <message>
        <source>Pesquisar endereço</source>
        <translation>Pesquisar endereço</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Ver no mapa</source>
        <translation>&amp;Ver no mapa</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Erro na consulta</translation>
    </message>
    <message>
        <source>Os campos UF e Cidade são obrigatórios!</source>
        <translation>Os campos UF e Cidade são obrigatórios!</translation>
    </message>
</context>
<context>
    <name>frmLog</name>
    <message>
        <source>Log de associação de veículos</source>
        <translation>Log de associação de veículos</translation>
    </message>
    <message>
        <source>Log de erro ao embarcar ação embarcada AVD</source>
        <translation>Log de erro ao embarcar ação embarcada AVD</translation>
    </message>
    <message>
        <source>Log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Log de tempo de expiração de comando GPRS e satelital</translation>
    </message>
    <message>
        <source>Log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Log de configuração de restrição de condição e ação de alerta e ação embarcada</translation>
    </message>
    <message>
        <source>Log de associação de Grupos de veículos</source>
        <translation>Log de associação de Grupos de veículos</translation>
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
        <translation>Veículo:</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Ação embarcada AVD:</source>
        <translation>Ação embarcada AVD:</translation>
    </message>
    <message>
        <source>Data inicial:</source>
        <translation>Data inicial:</translation>
    </message>
    <message>
        <source>Data final:</source>
        <translation>Data final:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Formato:</translation>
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
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A data inicial deverá ser inferior a data final!</source>
        <translation>A data inicial deverá ser inferior a data final!</translation>
    </message>
</context>
<context>
    <name>frmMacro</name>
    <message>
        <source>Cadastro de Macro TMCD</source>
        <translation>Cadastro de Macro TMCD</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>O tamanho máximo da macro deve ser de </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> caracteres. Esta macro está com </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>A macro não pode ficar em branco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Número máximo de linhas igual a: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>A linha </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> excede o número de colunas. Máximo de: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Campo mal formado na linha </translation>
    </message>
    <message>
        <source>. Faltando caracter ']' </source>
        <translation>. Faltando caracter ']' </translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
</context>
<context>
    <name>frmMacroTd50</name>
    <message>
        <source>Cadastro de Macro TD50</source>
        <translation>Cadastro de Macro TD50</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja transformar esta macro em uma macro de logout?</source>
        <translation>Tem certeza que deseja transformar esta macro em uma macro de logout?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source> campos excedido!</source>
        <translation> campos excedido!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</source>
        <translation>Número máximo de linhas igual a:%1.
Agora a macro está com %2 linhas</translation>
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
        <translation>Mensagens do sistema</translation>
    </message>
    <message>
        <source>Entrada no sistema</source>
        <translation>Entrada no sistema</translation>
    </message>
    <message>
        <source>Exibir Colunas</source>
        <translation>Exibir Colunas</translation>
    </message>
    <message>
        <source>Resumo de Alertas</source>
        <translation>Resumo de Alertas</translation>
    </message>
    <message>
        <source>Resumo de Mensagens</source>
        <translation>Resumo de Mensagens</translation>
    </message>
    <message>
        <source>Resumo de Macros</source>
        <translation>Resumo de Macros</translation>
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
        <translation>Efetuar login no sistema</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sair do sistema</source>
        <translation>Sair do sistema</translation>
    </message>
    <message>
        <source>&amp;Janela de mapa</source>
        <translation>&amp;Janela de mapa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Janela do mapa</source>
        <translation>&amp;Janela do mapa</translation>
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
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>&amp;Configurar ícone veículo</source>
        <translation>&amp;Configurar ícone veículo</translation>
    </message>
    <message>
        <source>Configurações do ícone do veículo</source>
        <translation>Configurações do ícone do veículo</translation>
    </message>
    <message>
        <source>&amp;Ver veículos no Google Earth</source>
        <translation>&amp;Ver veículos no Google Earth</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Visualizar veículos no Google Earth</source>
        <translation>Visualizar veículos no Google Earth</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Manual do usuário NELVI</source>
        <translation>Manual do usuário NELVI</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Sobre o NELVI</source>
        <translation>Sobre o NELVI</translation>
    </message>
    <message>
        <source>&amp;Sobre Qt</source>
        <translation>&amp;Sobre Qt</translation>
    </message>
    <message>
        <source>Sobre a biblioteca Qt</source>
        <translation>Sobre a biblioteca Qt</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Barra de ferramentas Arquivo</source>
        <translation>Barra de ferramentas Arquivo</translation>
    </message>
    <message>
        <source>&amp;Exibir</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Barra de ferramentas Exibir</source>
        <translation>Barra de ferramentas Exibir</translation>
    </message>
    <message>
        <source>&amp;Resumos</source>
        <translation>&amp;Resumos</translation>
    </message>
    <message>
        <source>Barra de ferramentas Resumos</source>
        <translation>Barra de ferramentas Resumos</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Ferramentas</source>
        <translation>Barra de ferramentas Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro</source>
        <translation>Barra de ferramentas Filtro</translation>
    </message>
    <message>
        <source>&amp;Filtro de Colunas</source>
        <translation>&amp;Filtro de Colunas</translation>
    </message>
    <message>
        <source>Barra de ferramentas Filtro de Colunas</source>
        <translation>Barra de ferramentas Filtro de Colunas</translation>
    </message>
    <message>
        <source>&amp;Mensagens</source>
        <translation>&amp;Mensagens</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Janela de mensagens</source>
        <translation>Janela de mensagens</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Colunas</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Janela de colunas</source>
        <translation>Janela de colunas</translation>
    </message>
    <message>
        <source>&amp;Mapa do monitor</source>
        <translation>&amp;Mapa do monitor</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Janela do mapa do monitor</source>
        <translation>Janela do mapa do monitor</translation>
    </message>
    <message>
        <source>&amp;Resumo de Alertas</source>
        <translation>&amp;Resumo de Alertas</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Janela de resumo de alertas</source>
        <translation>Janela de resumo de alertas</translation>
    </message>
    <message>
        <source>&amp;Resumo de Mensagens</source>
        <translation>&amp;Resumo de Mensagens</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Janela de resumo de mensagens</source>
        <translation>Janela de resumo de mensagens</translation>
    </message>
    <message>
        <source>&amp;Resumo de Macros</source>
        <translation>&amp;Resumo de Macros</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Janela de resumo de macros</source>
        <translation>Janela de resumo de macros</translation>
    </message>
    <message>
        <source>&amp;Notificações Tavrin</source>
        <translation>&amp;Notificações Tavrin</translation>
    </message>
    <message>
        <source>&amp;Vínculo Motoristas Grupo</source>
        <translation>&amp;Vínculo Motoristas Grupo</translation>
    </message>
    <message>
        <source>Janela para associar motoristas a grupo de motoristas</source>
        <translation>Janela para associar motoristas a grupo de motoristas</translation>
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
        <translation>Janela para cadastro de logins</translation>
    </message>
    <message>
        <source>&amp;Alterar senha</source>
        <translation>&amp;Alterar senha</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Janela para alterar a senha do usuário logado</source>
        <translation>Janela para alterar a senha do usuário logado</translation>
    </message>
    <message>
        <source>&amp;Cadastro</source>
        <translation>&amp;Cadastro</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Relatórios</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat-Online</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Resumos</source>
        <translation>Resumos</translation>
    </message>
    <message>
        <source>Ferramentas</source>
        <translation>Ferramentas</translation>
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
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Pronto</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Tem certeza que deseja cancelar o login?</source>
        <translation>Tem certeza que deseja cancelar o login?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar logoff?</source>
        <translation>Tem certeza que deseja efetuar logoff?</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Logoff</translation>
    </message>
    <message>
        <source>Modo Configuração</source>
        <translation>Modo Configuração</translation>
    </message>
    <message>
        <source>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</source>
        <translation>Modo configuração ativado, neste modo não há atualização de posições, os recursos são limitados a cadastros e configurações.</translation>
    </message>
    <message>
        <source>Efetuando login no sistema</source>
        <translation>Efetuando login no sistema</translation>
    </message>
    <message>
        <source>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Haverund.</source>
        <translation>Sua versão está desatualizada. Por favor, atualize a aplicação pelos canais oficiais da Haverund.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Login recusado</source>
        <translation>Login recusado</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexão encerrada pelo servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor não encontrado. Por favor verifique o servidor e a porta.</translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: </source>
        <translation>O seguinte erro ocorreu: </translation>
    </message>
    <message>
        <source>Falha na conexão.</source>
        <translation>Falha na conexão.</translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Falha na segunda conexão.</source>
        <translation>Falha na segunda conexão.</translation>
    </message>
    <message>
        <source>Logado com sucesso</source>
        <translation>Logado com sucesso</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Login cancelado</source>
        <translation>Login cancelado</translation>
    </message>
    <message>
        <source>idioma e fuso horário</source>
        <translation>idioma e fuso horário</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>fuso horário</source>
        <translation>fuso horário</translation>
    </message>
    <message>
        <source>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</source>
        <translation>Para aplicar as configurações de %0 é necessário reinicializar o sistema.</translation>
    </message>
    <message>
        <source>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</source>
        <translation>Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será necessário reinicializar o sistema.</translation>
    </message>
    <message>
        <source>Gostaria de reinicializar agora?</source>
        <translation>Gostaria de reinicializar agora?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja sair do sistema?</source>
        <translation>Tem certeza que deseja sair do sistema?</translation>
    </message>
    <message>
        <source>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</source>
        <translation>Para aplicar as novas configurações de proxy é necessário realizar um novo login.</translation>
    </message>
    <message>
        <source>Deseja fazer logoff agora?</source>
        <translation>Deseja fazer logoff agora?</translation>
    </message>
    <message>
        <source>Pânico</source>
        <translation>Pânico</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Pânico teste</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto livre</translation>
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
        <translation>Alarme:</translation>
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
        <translation>Janela para cadastro de alertas</translation>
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
        <translation>Janela para cadastro de alertas AVD</translation>
    </message>
    <message>
        <source>&amp;Alertas RVS/LMU-800</source>
        <translation>&amp;Alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas RVS/LMU-800</source>
        <translation>Janela para cadastro de alertas RVS/LMU-800</translation>
    </message>
    <message>
        <source>&amp;Alertas Motos</source>
        <translation>&amp;Alertas Motos</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Motos</source>
        <translation>Janela para cadastro de alertas Motos</translation>
    </message>
    <message>
        <source>&amp;Alertas Rondavelia</source>
        <translation>&amp;Alertas Rondavelia</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Rondavelia</source>
        <translation>Janela para cadastro de alertas Rondavelia</translation>
    </message>
    <message>
        <source>&amp;Alertas Mirabeck Light</source>
        <translation>&amp;Alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Mirabeck Light</source>
        <translation>Janela para cadastro de alertas Mirabeck Light</translation>
    </message>
    <message>
        <source>&amp;Alertas Tavrin Caminhoneiro</source>
        <translation>&amp;Alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>Janela para cadastro de alertas Tavrin Caminhoneiro</source>
        <translation>Janela para cadastro de alertas Tavrin Caminhoneiro</translation>
    </message>
    <message>
        <source>&amp;Layout de Teclado TD40</source>
        <translation>&amp;Layout de Teclado TD40</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Janela para cadastro de layout de teclado</source>
        <translation>Janela para cadastro de layout de teclado</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TMCD</source>
        <translation>&amp;Layout Macro TMCD</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de macros TMCD</source>
        <translation>Janela para cadastro layout de macros TMCD</translation>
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
        <translation>Janela para cadastro layout AVL</translation>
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
        <translation>Janela para cadastro de macros TD50</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TD50</source>
        <translation>&amp;Layout Macro TD50</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>Janela para cadastro layout macro TD50</source>
        <translation>Janela para cadastro layout macro TD50</translation>
    </message>
    <message>
        <source>&amp;Layout Macro TMS3</source>
        <translation>&amp;Layout Macro TMS3</translation>
    </message>
    <message>
        <source>Janela para cadastro de Layout Teclado TM1</source>
        <translation>Janela para cadastro de Layout Teclado TM1</translation>
    </message>
    <message>
        <source>&amp;Sequência de macro TD50/TavMDT</source>
        <translation>&amp;Sequência de macro TD50/TavMDT</translation>
    </message>
    <message>
        <source>Ctrl+Shift+8</source>
        <translation>Ctrl+Shift+8</translation>
    </message>
    <message>
        <source>Janela para upload de sequência de macro TD50</source>
        <translation>Janela para upload de sequência de macro TD50</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada</source>
        <translation>&amp;Ação Embarcada</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Janela para cadastro de ações embarcadas</source>
        <translation>Janela para cadastro de ações embarcadas</translation>
    </message>
    <message>
        <source>&amp;Ação Embarcada AVD</source>
        <translation>&amp;Ação Embarcada AVD</translation>
    </message>
    <message>
        <source>Ctrl+Shift+1</source>
        <translation>Ctrl+Shift+1</translation>
    </message>
    <message>
        <source>Janela para cadastro ação embarcada TD50</source>
        <translation>Janela para cadastro ação embarcada TD50</translation>
    </message>
    <message>
        <source>&amp;Layout de Ação Embarcada AVD</source>
        <translation>&amp;Layout de Ação Embarcada AVD</translation>
    </message>
    <message>
        <source>Ctrl+Shift+2</source>
        <translation>Ctrl+Shift+2</translation>
    </message>
    <message>
        <source>Janela para cadastro layout de ação embarcada TD50</source>
        <translation>Janela para cadastro layout de ação embarcada TD50</translation>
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
        <translation>&amp;Grupo de pontos embarcados</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupo de pontos embarcados</source>
        <translation>Janela para cadastro de grupo de pontos embarcados</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de Pontos</source>
        <translation>&amp;Configuração de Grupo de Pontos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+4</source>
        <translation>Ctrl+Shift+4</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de pontos</source>
        <translation>Janela para configuração de grupos de pontos</translation>
    </message>
    <message>
        <source>&amp;Layout de Pontos</source>
        <translation>&amp;Layout de Pontos</translation>
    </message>
    <message>
        <source>Ctrl+Shift+5</source>
        <translation>Ctrl+Shift+5</translation>
    </message>
    <message>
        <source>Janela para layout de pontos</source>
        <translation>Janela para layout de pontos</translation>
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
        <translation>Janela para cadastro de grupo de áreas AVD embarcadas</translation>
    </message>
    <message>
        <source>&amp;Configuração de Grupo de áreas AVD</source>
        <translation>&amp;Configuração de Grupo de áreas AVD</translation>
    </message>
    <message>
        <source>Ctrl+alt+0</source>
        <translation>Ctrl+alt+0</translation>
    </message>
    <message>
        <source>Janela para configuração de grupos de áreas AVD</source>
        <translation>Janela para configuração de grupos de áreas AVD</translation>
    </message>
    <message>
        <source>&amp;Layout de Áreas AVD</source>
        <translation>&amp;Layout de Áreas AVD</translation>
    </message>
    <message>
        <source>Ctrl+alt+1</source>
        <translation>Ctrl+alt+1</translation>
    </message>
    <message>
        <source>Janela para layout de áreas AVD</source>
        <translation>Janela para layout de áreas AVD</translation>
    </message>
    <message>
        <source>&amp;Upload pontos de referência</source>
        <translation>&amp;Upload pontos de referência</translation>
    </message>
    <message>
        <source>Ctrl+Shift+9</source>
        <translation>Ctrl+Shift+9</translation>
    </message>
    <message>
        <source>Janela para upload de pontos de referência</source>
        <translation>Janela para upload de pontos de referência</translation>
    </message>
    <message>
        <source>&amp;Rota Embarcável</source>
        <translation>&amp;Rota Embarcável</translation>
    </message>
    <message>
        <source>&amp;Desenhar Área Online</source>
        <translation>&amp;Desenhar Área Online</translation>
    </message>
    <message>
        <source>&amp;Rotograma Falado</source>
        <translation>&amp;Rotograma Falado</translation>
    </message>
    <message>
        <source>&amp;Frases Personalizadas</source>
        <translation>&amp;Frases Personalizadas</translation>
    </message>
    <message>
        <source>&amp;Motorista</source>
        <translation>&amp;Motorista</translation>
    </message>
    <message>
        <source>Ctrl+Shift+7</source>
        <translation>Ctrl+Shift+7</translation>
    </message>
    <message>
        <source>Janela para cadastro de motoristas</source>
        <translation>Janela para cadastro de motoristas</translation>
    </message>
    <message>
        <source>&amp;Grupo de Motoristas</source>
        <translation>&amp;Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Janela para cadastro grupo de motoristas</source>
        <translation>Janela para cadastro grupo de motoristas</translation>
    </message>
    <message>
        <source>&amp;Embarque de Motoristas</source>
        <translation>&amp;Embarque de Motoristas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+3</source>
        <translation>Ctrl+Shift+3</translation>
    </message>
    <message>
        <source>Janela para embarque de motoristas</source>
        <translation>Janela para embarque de motoristas</translation>
    </message>
    <message>
        <source>&amp;Grupos de Veículos</source>
        <translation>&amp;Grupos de Veículos</translation>
    </message>
    <message>
        <source>Ctrl+alt+2</source>
        <translation>Ctrl+alt+2</translation>
    </message>
    <message>
        <source>Janela para cadastro de grupos de veiculos</source>
        <translation>Janela para cadastro de grupos de veiculos</translation>
    </message>
    <message>
        <source>&amp;Configuração de Macro</source>
        <translation>&amp;Configuração de Macro</translation>
    </message>
    <message>
        <source>Janela para configuração de tempo de direção - macro TD50</source>
        <translation>Janela para configuração de tempo de direção - macro TD50</translation>
    </message>
    <message>
        <source>&amp;Regras</source>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>&amp;Vinculo de Regras a Grupos</source>
        <translation>&amp;Vinculo de Regras a Grupos</translation>
    </message>
    <message>
        <source>&amp;Agendamento Mensal</source>
        <translation>&amp;Agendamento Mensal</translation>
    </message>
    <message>
        <source>Janela para gerenciar os agendamentos do relatorio do tempo de direção</source>
        <translation>Janela para gerenciar os agendamentos do relatorio do tempo de direção</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Feriados</source>
        <translation>&amp;Cadastro de Feriados</translation>
    </message>
    <message>
        <source>&amp;Relatórios Gerados</source>
        <translation>&amp;Relatórios Gerados</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Justificativas</translation>
    </message>
    <message>
        <source>Manutenção de Ponto</source>
        <translation>Manutenção de Ponto</translation>
    </message>
    <message>
        <source>De associação de Grupos de veículos</source>
        <translation>De associação de Grupos de veículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de Grupos de veículos</source>
        <translation>Janela para log de associação de Grupos de veículos</translation>
    </message>
    <message>
        <source>De associação de veículos</source>
        <translation>De associação de veículos</translation>
    </message>
    <message>
        <source>Janela para log de associação de veículos</source>
        <translation>Janela para log de associação de veículos</translation>
    </message>
    <message>
        <source>De erro ao embarcar ação embarcada AVD</source>
        <translation>De erro ao embarcar ação embarcada AVD</translation>
    </message>
    <message>
        <source>Janela para log de erro ao embarcar ação embarcada AVD</source>
        <translation>Janela para log de erro ao embarcar ação embarcada AVD</translation>
    </message>
    <message>
        <source>De tempo de expiração de comando GPRS e satelital</source>
        <translation>De tempo de expiração de comando GPRS e satelital</translation>
    </message>
    <message>
        <source>Janela para log de tempo de expiração de comando GPRS e satelital</source>
        <translation>Janela para log de tempo de expiração de comando GPRS e satelital</translation>
    </message>
    <message>
        <source>De configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>De configuração de restrição de condição e ação de alerta e ação embarcada</translation>
    </message>
    <message>
        <source>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</source>
        <translation>Janela para log de configuração de restrição de condição e ação de alerta e ação embarcada</translation>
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
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Administração</source>
        <translation>&amp;Administração</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Função indisponível para Gerenciadoras</source>
        <translation>Função indisponível para Gerenciadoras</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Sobre o Orlandivex</source>
        <translation>Sobre o Orlandivex</translation>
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
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>Manual do usuário do NELVI</source>
        <translation>Manual do usuário do NELVI</translation>
    </message>
    <message>
        <source>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href="https://localhost/manual/nelvi.pdf"&gt;https://localhost/manual/nelvi.pdf&lt;/a&gt;</source>
        <translation>Você pode baixar o manual do usuário no seguinte endereço:&lt;br&gt;&lt;a href="https://localhost/manual/nelvi.pdf"&gt;https://localhost/manual/nelvi.pdf&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Orlandivex em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</source>
        <translation>Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Orlandivex em: &lt;b&gt;Ferramentas &gt; Configurar Sistema &gt; Aba Geral &gt; Opção aparência&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Não exibir novamente</source>
        <translation>Não exibir novamente</translation>
    </message>
    <message>
        <source>Comando recusado pelo servidor:</source>
        <translation>Comando recusado pelo servidor:</translation>
    </message>
    <message>
        <source>Falha no comando:</source>
        <translation>Falha no comando:</translation>
    </message>
    <message>
        <source>Comando aceito pelo servidor:</source>
        <translation>Comando aceito pelo servidor:</translation>
    </message>
    <message>
        <source>Alerta de atualização de cadastro de clientes:</source>
        <translation>Alerta de atualização de cadastro de clientes:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de clientes</source>
        <translation>Alerta de remoção de cadastro de clientes</translation>
    </message>
    <message>
        <source>Nova Ocorrência</source>
        <translation>Nova Ocorrência</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Atualização de Ocorrência</source>
        <translation>Atualização de Ocorrência</translation>
    </message>
    <message>
        <source>Visualizado</source>
        <translation>Visualizado</translation>
    </message>
    <message>
        <source>Alerta desconhecido</source>
        <translation>Alerta desconhecido</translation>
    </message>
    <message>
        <source>Novo Alerta:</source>
        <translation>Novo Alerta:</translation>
    </message>
    <message>
        <source>Erro de conexão</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>Erro ao abrir conexão temporária. Tente novamente!</source>
        <translation>Erro ao abrir conexão temporária. Tente novamente!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Carregando...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Vídeo indisponível.</translation>
    </message>
    <message>
        <source>Visualizar</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>&amp;Motoristas x regras</source>
        <translation>&amp;Motoristas x regras</translation>
    </message>
    <message>
        <source>Justificativas de Ausencia</source>
        <translation>Justificativas de Ausencia</translation>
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
        <translation>Nenhum layout TMCD embarcado no veículo %1.</translation>
    </message>
    <message>
        <source>Layout embarcado</source>
        <translation>Layout embarcado</translation>
    </message>
    <message>
        <source>&amp;Abrir formulário</source>
        <translation>&amp;Abrir formulário</translation>
    </message>
    <message>
        <source>Layout AVL</source>
        <translation>Layout AVL</translation>
    </message>
    <message>
        <source>Nenhum layout AVL embarcado no veículo %1.</source>
        <translation>Nenhum layout AVL embarcado no veículo %1.</translation>
    </message>
    <message>
        <source>&amp;Enviar ao veículo</source>
        <translation>&amp;Enviar ao veículo</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo: %1</source>
        <translation>Não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Não foi possível salvar as configurações em %1.</source>
        <translation>Não foi possível salvar as configurações em %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o log de desconexão:</source>
        <translation>Não foi possível gravar o log de desconexão:</translation>
    </message>
    <message>
        <source>Nenhum layout TD50 embarcado no veículo </source>
        <translation>Nenhum layout TD50 embarcado no veículo </translation>
    </message>
    <message>
        <source>Nenhum programa deste computador abre arquivos .kml. Instale o Google Earth para ver nele os veículos: o arquivo %1 já está pronto.</source>
        <translation>Nenhum programa deste computador abre arquivos .kml. Instale o Google Earth para ver nele os veículos: o arquivo %1 já está pronto.</translation>
    </message>
    <message>
        <source>Login interrompido</source>
        <translation>Login interrompido</translation>
    </message>
    <message>
        <source>O login parou em "%1": %2</source>
        <translation>O login parou em "%1": %2</translation>
    </message>
    <message>
        <source>a conexão com o servidor caiu antes da resposta.</source>
        <translation>a conexão com o servidor caiu antes da resposta.</translation>
    </message>
    <message>
        <source>Abrindo os veículos no Google Earth...</source>
        <translation>Abrindo os veículos no Google Earth...</translation>
    </message>
    <message>
        <source>Veículos abertos no Google Earth.</source>
        <translation>Veículos abertos no Google Earth.</translation>
    </message>
    <message>
        <source>Resposta do servidor que não pôde ser lida:</source>
        <translation>Resposta do servidor que não pôde ser lida:</translation>
    </message>
    <message>
        <source>Comando não confirmado pelo servidor:</source>
        <translation>Comando não confirmado pelo servidor:</translation>
    </message>
    <message>
        <source>Comando sem resposta do servidor:</source>
        <translation>Comando sem resposta do servidor:</translation>
    </message>
    <message>
        <source>Alerta de remoção de cadastro de veí­culos</source>
        <translation>Alerta de remoção de cadastro de veí­culos</translation>
    </message>
    <message>
        <source>Concluí­do</source>
        <translation>Concluí­do</translation>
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
        <translation>Data e Hora</translation>
    </message>
    <message>
        <source>Tipo de Evento</source>
        <translation>Tipo de Evento</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificativa</translation>
    </message>
    <message>
        <source> até </source>
        <translation> até </translation>
    </message>
    <message>
        <source>Inicio de Viagem</source>
        <translation>Inicio de Viagem</translation>
    </message>
    <message>
        <source>O motorista "%1" não possui macros no período informado</source>
        <translation>O motorista "%1" não possui macros no período informado</translation>
    </message>
    <message>
        <source>Adicionar Ponto</source>
        <translation>Adicionar Ponto</translation>
    </message>
    <message>
        <source>Favor selecione uma justificativa</source>
        <translation>Favor selecione uma justificativa</translation>
    </message>
    <message>
        <source>Editar Ponto</source>
        <translation>Editar Ponto</translation>
    </message>
    <message>
        <source>Excluir Ponto</source>
        <translation>Excluir Ponto</translation>
    </message>
    <message>
        <source>Perí­odo: </source>
        <translation>Perí­odo: </translation>
    </message>
</context>
<context>
    <name>frmMotorista</name>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Agregado</source>
        <translation>Agregado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Terceiro</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Funcionário</translation>
    </message>
    <message>
        <source>Já existe um motorista genérico cadastrado - %1</source>
        <translation>Já existe um motorista genérico cadastrado - %1</translation>
    </message>
    <message>
        <source>Cadastro de Motorista</source>
        <translation>Cadastro de Motorista</translation>
    </message>
    <message>
        <source>Deseja realmente Inativar este Motorista?</source>
        <translation>Deseja realmente Inativar este Motorista?</translation>
    </message>
    <message>
        <source>Abrir arquivo de foto</source>
        <translation>Abrir arquivo de foto</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>Images (*.jpg)</translation>
    </message>
    <message>
        <source>Erro ao carregar foto</source>
        <translation>Erro ao carregar foto</translation>
    </message>
    <message>
        <source>Formato não identificado</source>
        <translation>Formato não identificado</translation>
    </message>
    <message>
        <source>Tamanho da foto</source>
        <translation>Tamanho da foto</translation>
    </message>
    <message>
        <source>O tamanho máximo para foto é 320 X 200</source>
        <translation>O tamanho máximo para foto é 320 X 200</translation>
    </message>
    <message>
        <source>Valor inválido</source>
        <translation>Valor inválido</translation>
    </message>
    <message>
        <source>Valor máximo para senha: 65.535</source>
        <translation>Valor máximo para senha: 65.535</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo</source>
        <translation>Campo não pode ser nulo</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Nome do motorista deve ser informado!</source>
        <translation>Nome do motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Filial deve ser informada!</source>
        <translation>Filial deve ser informada!</translation>
    </message>
    <message>
        <source>Login deve ser informado</source>
        <translation>Login deve ser informado</translation>
    </message>
    <message>
        <source>Campo não pode ser nulo ou 0!</source>
        <translation>Campo não pode ser nulo ou 0!</translation>
    </message>
    <message>
        <source>Senha deve ser informada!</source>
        <translation>Senha deve ser informada!</translation>
    </message>
    <message>
        <source>Senha inválida</source>
        <translation>Senha inválida</translation>
    </message>
    <message>
        <source>Senha de confirmação está diferente de senha informada!</source>
        <translation>Senha de confirmação está diferente de senha informada!</translation>
    </message>
    <message>
        <source>O Tipo de Funcionário deve ser informado!</source>
        <translation>O Tipo de Funcionário deve ser informado!</translation>
    </message>
    <message>
        <source>Pais deve ser informado!</source>
        <translation>Pais deve ser informado!</translation>
    </message>
    <message>
        <source>Tipo do documento deve ser informado!</source>
        <translation>Tipo do documento deve ser informado!</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado!</source>
        <translation>Número do documento deve ser informado!</translation>
    </message>
    <message>
        <source>Documento inválido</source>
        <translation>Documento inválido</translation>
    </message>
    <message>
        <source>Número do documento deve ser informado corretamente!</source>
        <translation>Número do documento deve ser informado corretamente!</translation>
    </message>
    <message>
        <source>Campo deve ser selecionado</source>
        <translation>Campo deve ser selecionado</translation>
    </message>
    <message>
        <source>Categoria da CNH deve ser informada!</source>
        <translation>Categoria da CNH deve ser informada!</translation>
    </message>
    <message>
        <source>Vencimento da CNH deve ser informada!</source>
        <translation>Vencimento da CNH deve ser informada!</translation>
    </message>
    <message>
        <source>Categoria da Licença para Dirigir deve ser informada!</source>
        <translation>Categoria da Licença para Dirigir deve ser informada!</translation>
    </message>
    <message>
        <source>Vencimento da Licença para Dirigir deve ser informada!</source>
        <translation>Vencimento da Licença para Dirigir deve ser informada!</translation>
    </message>
    <message>
        <source>Número inválido</source>
        <translation>Número inválido</translation>
    </message>
    <message>
        <source>Número de telefone deve ter pelo menos 8 digitos!</source>
        <translation>Número de telefone deve ter pelo menos 8 digitos!</translation>
    </message>
    <message>
        <source>Número do celular deve ter pelo menos 8 digitos!</source>
        <translation>Número do celular deve ter pelo menos 8 digitos!</translation>
    </message>
    <message>
        <source>Falha ao validar motorista</source>
        <translation>Falha ao validar motorista</translation>
    </message>
    <message>
        <source>CPF Inválido</source>
        <translation>CPF Inválido</translation>
    </message>
    <message>
        <source>O %1 e o %2 já estão em uso pelo motorista %3</source>
        <translation>O %1 e o %2 já estão em uso pelo motorista %3</translation>
    </message>
    <message>
        <source>O %1 já está em uso pelo motorista %2</source>
        <translation>O %1 já está em uso pelo motorista %2</translation>
    </message>
</context>
<context>
    <name>frmMsgPopup</name>
    <message>
        <source>ATENÇÃO</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>Grupo(s) não embarcados :</source>
        <translation>Grupo(s) não embarcados :</translation>
    </message>
    <message>
        <source>Veículo(s) sem equipamento compativel :</source>
        <translation>Veículo(s) sem equipamento compativel :</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</source>
        <translation>O grupo não foi embarcado nos veículos listados porque suas configurações que não são compatíveis com os equipamentos instalados.</translation>
    </message>
    <message>
        <source>O layout possui no total</source>
        <translation>O layout possui no total</translation>
    </message>
    <message>
        <source>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</source>
        <translation>grupos, porém os grupos abaixo não foram embarcados nos veículos listados porque suas configurações não são compatíveis com os equipamentos instalados.</translation>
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
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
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
        <translation>Salvar ponto de referência</translation>
    </message>
    <message>
        <source>&amp;Embarcável</source>
        <translation>&amp;Embarcável</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descrição:</translation>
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
        <translation>Largura (m): </translation>
    </message>
    <message>
        <source>Latitude sup. esq.:</source>
        <translation>Latitude sup. esq.:</translation>
    </message>
    <message>
        <source>Longitude sup. esq.:</source>
        <translation>Longitude sup. esq.:</translation>
    </message>
    <message>
        <source>Latitude inf. dir.:</source>
        <translation>Latitude inf. dir.:</translation>
    </message>
    <message>
        <source>Longitude inf. dir.:</source>
        <translation>Longitude inf. dir.:</translation>
    </message>
    <message>
        <source>Ações:</source>
        <translation>Ações:</translation>
    </message>
    <message>
        <source>* Funcionalidade específica para equipamentos da classe Carga/Mirabecksat</source>
        <translation>* Funcionalidade específica para equipamentos da classe Carga/Mirabecksat</translation>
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
        <source>novo</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Não há nenhuma ação!</source>
        <translation>Não há nenhuma ação!</translation>
    </message>
    <message>
        <source>Latitude inválida!</source>
        <translation>Latitude inválida!</translation>
    </message>
    <message>
        <source>Longitude inválida!</source>
        <translation>Longitude inválida!</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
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
        <translation>Vinculo de Regras a Grupos</translation>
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
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Regra</source>
        <translation>Regra</translation>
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
        <translation>Criação de layout</translation>
    </message>
    <message>
        <source>Edição do nome de layout</source>
        <translation>Edição do nome de layout</translation>
    </message>
    <message>
        <source>Exclusão de layout</source>
        <translation>Exclusão de layout</translation>
    </message>
    <message>
        <source>Criação de grupo</source>
        <translation>Criação de grupo</translation>
    </message>
    <message>
        <source>Edição do nome do grupo</source>
        <translation>Edição do nome do grupo</translation>
    </message>
    <message>
        <source>Exclusão de grupo</source>
        <translation>Exclusão de grupo</translation>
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
        <translation>Vincular ponto</translation>
    </message>
    <message>
        <source>Desvincular ponto</source>
        <translation>Desvincular ponto</translation>
    </message>
    <message>
        <source>Edição de ações embarcadas</source>
        <translation>Edição de ações embarcadas</translation>
    </message>
    <message>
        <source>Criação de área</source>
        <translation>Criação de área</translation>
    </message>
    <message>
        <source>Edição de área</source>
        <translation>Edição de área</translation>
    </message>
    <message>
        <source>Exclusão de área</source>
        <translation>Exclusão de área</translation>
    </message>
    <message>
        <source>Criação de setas</source>
        <translation>Criação de setas</translation>
    </message>
    <message>
        <source>Edição de setas</source>
        <translation>Edição de setas</translation>
    </message>
    <message>
        <source>Exclusão de setas</source>
        <translation>Exclusão de setas</translation>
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
        <translation>Placas</translation>
    </message>
</context>
<context>
    <name>frmRelatorio</name>
    <message>
        <source>Relatório</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>&amp;Salvar PDF</source>
        <translation>&amp;Salvar PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>última página</source>
        <translation>última página</translation>
    </message>
    <message>
        <source>Mais Zoom</source>
        <translation>Mais Zoom</translation>
    </message>
    <message>
        <source>Menos Zoom</source>
        <translation>Menos Zoom</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Erro grave</source>
        <translation>Erro grave</translation>
    </message>
    <message>
        <source>Erro de alocação de memória. Tentando carregar </source>
        <translation>Erro de alocação de memória. Tentando carregar </translation>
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
        <translation>Relatório sem conteúdo para impressão.</translation>
    </message>
    <message>
        <source>Salvar relatório em PDF</source>
        <translation>Salvar relatório em PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Arquivo salvo em </source>
        <translation>Arquivo salvo em </translation>
    </message>
    <message>
        <source>Não foi possível gerar o PDF no local selecionado.</source>
        <translation>Não foi possível gerar o PDF no local selecionado.</translation>
    </message>
    <message>
        <source>O relatório não foi carregado.</source>
        <translation>O relatório não foi carregado.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Peça de novo para tentar outra vez.</translation>
    </message>
</context>
<context>
    <name>frmRelatorioAcaoEmbarcadaAvd</name>
    <message>
        <source>Relatório de Ações Embarcadas - AVD</source>
        <translation>Relatório de Ações Embarcadas - AVD</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executado em %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendente desde %1</translation>
    </message>
    <message>
        <source>Falha no embarque/desembarque. Por favor, realize a operação novamente.</source>
        <translation>Falha no embarque/desembarque. Por favor, realize a operação novamente.</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>Não há dados disponíveis sobre o status do último embarque</translation>
    </message>
    <message>
        <source>Relatório de ação embarcada AVD</source>
        <translation>Relatório de ação embarcada AVD</translation>
    </message>
    <message>
        <source>é necessário selecionar uma ação embarcada.</source>
        <translation>é necessário selecionar uma ação embarcada.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Nome do Ponto</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Nome do Grupo</translation>
    </message>
</context>
<context>
    <name>frmRelatorioImagens</name>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sensores ativados</source>
        <translation>Sensores ativados</translation>
    </message>
    <message>
        <source>Relatório de imagens - </source>
        <translation>Relatório de imagens - </translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Erro de preenchimento</translation>
    </message>
    <message>
        <source>A data final não pode ser menor ou igual a inicial.
Tente novamente!</source>
        <translation>A data final não pode ser menor ou igual a inicial.
Tente novamente!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja efetuar esta busca
Data Inicio: </source>
        <translation>Tem certeza que deseja efetuar esta busca
Data Inicio: </translation>
    </message>
    <message>
        <source>
Data Final: </source>
        <translation>
Data Final: </translation>
    </message>
    <message>
        <source>
Quantidade: </source>
        <translation>
Quantidade: </translation>
    </message>
    <message>
        <source>Busca de Imagens</source>
        <translation>Busca de Imagens</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Requisitar Imagem</translation>
    </message>
    <message>
        <source>Tem certeza que deseja requisitar esta imagem?</source>
        <translation>Tem certeza que deseja requisitar esta imagem?</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Salvar Imagem</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Não pode salvar em </translation>
    </message>
    <message>
        <source>A imagem foi pedida, mas ainda não está disponível no servidor.</source>
        <translation>A imagem foi pedida, mas ainda não está disponível no servidor.</translation>
    </message>
    <message>
        <source>Imagem requisitada!</source>
        <translation>Imagem requisitada!</translation>
    </message>
    <message>
        <source>Resposta desconhecida. Tente novamente!</source>
        <translation>Resposta desconhecida. Tente novamente!</translation>
    </message>
    <message>
        <source>Resposta da requisição</source>
        <translation>Resposta da requisição</translation>
    </message>
    <message>
        <source>Resposta da busca</source>
        <translation>Resposta da busca</translation>
    </message>
    <message>
        <source>Não há registros no período pesquisado.
Tente novamente!</source>
        <translation>Não há registros no período pesquisado.
Tente novamente!</translation>
    </message>
    <message>
        <source>Satelital</source>
        <translation>Satelital</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>ACESSÓRIOS:</source>
        <translation>ACESSÓRIOS:</translation>
    </message>
    <message>
        <source>SENSORES:</source>
        <translation>SENSORES:</translation>
    </message>
    <message>
        <source>ATUADORES</source>
        <translation>ATUADORES</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Data Posição</translation>
    </message>
    <message>
        <source>Sensores Ativados</source>
        <translation>Sensores Ativados</translation>
    </message>
    <message>
        <source>Atuadores Ativados</source>
        <translation>Atuadores Ativados</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Ponto de Referencia</source>
        <translation>Ponto de Referencia</translation>
    </message>
    <message>
        <source>	Imagem não disponível no servidor!
	Para ter acesso à imagem, clique no botão "Requisitar Imagem"!</source>
        <translation>	Imagem não disponível no servidor!
	Para ter acesso à imagem, clique no botão "Requisitar Imagem"!</translation>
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
        <translation>Nome</translation>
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
        <translation>Falha no embarque/desembarque. Por favor, realize a operação novamente.</translation>
    </message>
    <message>
        <source>Executado em %1</source>
        <translation>Executado em %1</translation>
    </message>
    <message>
        <source>Pendente desde %1</source>
        <translation>Pendente desde %1</translation>
    </message>
    <message>
        <source>Não há dados disponíveis sobre o status do último embarque</source>
        <translation>Não há dados disponíveis sobre o status do último embarque</translation>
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
        <translation>Motoristas embarcados</translation>
    </message>
    <message>
        <source>Motoristas embarcados no veí­culo</source>
        <translation>Motoristas embarcados no veí­culo</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Relatório de Posições</source>
        <translation>Relatório de Posições</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>O relatório não foi carregado.</source>
        <translation>O relatório não foi carregado.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Peça de novo para tentar outra vez.</translation>
    </message>
</context>
<context>
    <name>frmRelatoriosTDgerados</name>
    <message>
        <source>Agendado</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Gerado</source>
        <translation>Gerado</translation>
    </message>
    <message>
        <source>Sem dados no período</source>
        <translation>Sem dados no período</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos os Motoristas</translation>
    </message>
    <message>
        <source>até</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Endereço de download inválido.</source>
        <translation>Endereço de download inválido.</translation>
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
        <translation>Grupo de Motoristas</translation>
    </message>
    <message>
        <source>Nome Agendamento</source>
        <translation>Nome Agendamento</translation>
    </message>
    <message>
        <source>De %1 até %2</source>
        <translation>De %1 até %2</translation>
    </message>
    <message>
        <source>Todos os Motoristas</source>
        <translation>Todos os Motoristas</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Deseja excluir o Agendamento: </source>
        <translation>Deseja excluir o Agendamento: </translation>
    </message>
    <message>
        <source>Adicionado</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Atualizado</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Agendamento %1 com Sucesso!</source>
        <translation>Agendamento %1 com Sucesso!</translation>
    </message>
    <message>
        <source>Perí­odo</source>
        <translation>Perí­odo</translation>
    </message>
    <message>
        <source>Excluí­do</source>
        <translation>Excluí­do</translation>
    </message>
</context>
<context>
    <name>frmRotogramaFalado</name>
    <message>
        <source>Rotograma Falado</source>
        <translation>Rotograma Falado</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Pesquisa</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Embarcar</source>
        <translation>Embarcar</translation>
    </message>
    <message>
        <source>Embarcar layout de rotograma.</source>
        <translation>Embarcar layout de rotograma.</translation>
    </message>
    <message>
        <source>mensagem de erro</source>
        <translation>mensagem de erro</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Grupos:</translation>
    </message>
    <message>
        <source>Adicionar Grupo</source>
        <translation>Adicionar Grupo</translation>
    </message>
    <message>
        <source>Editar Pontos/Áreas</source>
        <translation>Editar Pontos/Áreas</translation>
    </message>
    <message>
        <source>Renomear Grupo</source>
        <translation>Renomear Grupo</translation>
    </message>
    <message>
        <source>Excluir Grupo</source>
        <translation>Excluir Grupo</translation>
    </message>
    <message>
        <source>Velocidade em área</source>
        <translation>Velocidade em área</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Botão para visualizar um &lt;span style=" font-style:italic;"&gt;preview&lt;/span&gt; da tela de desenho de áreas. Neste preview só é permitida a consulta ao desenho da área, caso deseje alterar ou excluir a área, selecione no menu de cadastro a tela Editar Area Online.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Botão para visualizar um &lt;span style=" font-style:italic;"&gt;preview&lt;/span&gt; da tela de desenho de áreas. Neste preview só é permitida a consulta ao desenho da área, caso deseje alterar ou excluir a área, selecione no menu de cadastro a tela Editar Area Online.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ações Embarcadas:</source>
        <translation>Ações Embarcadas:</translation>
    </message>
    <message>
        <source>Ao Entrar</source>
        <translation>Ao Entrar</translation>
    </message>
    <message>
        <source>Limite de Velocidade</source>
        <translation>Limite de Velocidade</translation>
    </message>
    <message>
        <source>Trecho seco</source>
        <translation>Trecho seco</translation>
    </message>
    <message>
        <source>Trecho com chuva</source>
        <translation>Trecho com chuva</translation>
    </message>
    <message>
        <source>Alterar limite após</source>
        <translation>Alterar limite após</translation>
    </message>
    <message>
        <source>Comunicação com condutor</source>
        <translation>Comunicação com condutor</translation>
    </message>
    <message>
        <source>Áudio de trecho</source>
        <translation>Áudio de trecho</translation>
    </message>
    <message>
        <source>Áudio limite velocidade</source>
        <translation>Áudio limite velocidade</translation>
    </message>
    <message>
        <source>Ao Sair</source>
        <translation>Ao Sair</translation>
    </message>
    <message>
        <source>Trecho com Chuva</source>
        <translation>Trecho com Chuva</translation>
    </message>
    <message>
        <source>Restaurar configuração</source>
        <translation>Restaurar configuração</translation>
    </message>
    <message>
        <source>Editar Ações</source>
        <translation>Editar Ações</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> ( SENTIDO DA VIA )</source>
        <translation> ( SENTIDO DA VIA )</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Não foi possível carregar o Rotograma Falado: o servidor não respondeu.</source>
        <translation>Não foi possível carregar o Rotograma Falado: o servidor não respondeu.</translation>
    </message>
    <message>
        <source>Limite de vértices atingido. Favor reduzir %1 vértices do Layout</source>
        <translation>Limite de vértices atingido. Favor reduzir %1 vértices do Layout</translation>
    </message>
    <message>
        <source>Nome já cadastrado</source>
        <translation>Nome já cadastrado</translation>
    </message>
    <message>
        <source>Nome de Layout de Rotograma Falado já cadastrado.</source>
        <translation>Nome de Layout de Rotograma Falado já cadastrado.</translation>
    </message>
    <message>
        <source>Cadastrar Layout Rotograma Falado</source>
        <translation>Cadastrar Layout Rotograma Falado</translation>
    </message>
    <message>
        <source>Digite o nome do novo Layout:</source>
        <translation>Digite o nome do novo Layout:</translation>
    </message>
    <message>
        <source>Renomear Layout Rotograma Falado</source>
        <translation>Renomear Layout Rotograma Falado</translation>
    </message>
    <message>
        <source>Digite o novo nome do Layout:</source>
        <translation>Digite o novo nome do Layout:</translation>
    </message>
    <message>
        <source>Excluir Layout Rotograma Falado</source>
        <translation>Excluir Layout Rotograma Falado</translation>
    </message>
    <message>
        <source>Deseja realmente excluir o Layout %1?</source>
        <translation>Deseja realmente excluir o Layout %1?</translation>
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
        <translation>( SENTIDO DA VIA )</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>Nome de Grupo já cadastrado para o Layout</source>
        <translation>Nome de Grupo já cadastrado para o Layout</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Número maximo de grupos permitidos atingido. <byte value="xd" />
Não é possivel cadastrar novos Grupos.</source>
        <translation>Número maximo de grupos permitidos atingido. </translation>
    </message>
    <message>
        <source>Digite o nome do novo Grupo:</source>
        <translation>Digite o nome do novo Grupo:</translation>
    </message>
    <message>
        <source>Digite o novo nome do Grupo:</source>
        <translation>Digite o novo nome do Grupo:</translation>
    </message>
    <message>
        <source>Excluir Grupo Rotograma Falado</source>
        <translation>Excluir Grupo Rotograma Falado</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o Grupo %1?</source>
        <translation>Tem certeza que deseja excluir o Grupo %1?</translation>
    </message>
    <message>
        <source>NÃO SERÁ ALTERADO</source>
        <translation>NÃO SERÁ ALTERADO</translation>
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
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>%1km/h</source>
        <translation>%1km/h</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>DESLIGADO</source>
        <translation>DESLIGADO</translation>
    </message>
    <message>
        <source>LIGADO</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>Layout de Rotograma Falado</source>
        <translation>Layout de Rotograma Falado</translation>
    </message>
    <message>
        <source>Layout de rotograma não pode ter grupo vazio!
Verificar e realizar um novo embarque!</source>
        <translation>Layout de rotograma não pode ter grupo vazio!
Verificar e realizar um novo embarque!</translation>
    </message>
    <message>
        <source>Comando Enviado</source>
        <translation>Comando Enviado</translation>
    </message>
    <message>
        <source>Comando para Desembarque de Layout de Rotograma Falado enviado!</source>
        <translation>Comando para Desembarque de Layout de Rotograma Falado enviado!</translation>
    </message>
    <message>
        <source>Comando para Embarque de Layout de Rotograma Falado enviado!</source>
        <translation>Comando para Embarque de Layout de Rotograma Falado enviado!</translation>
    </message>
    <message>
        <source>Favor selecionar uma área com setas</source>
        <translation>Favor selecionar uma área com setas</translation>
    </message>
    <message>
        <source>O item selecionado é um ponto e não uma área!</source>
        <translation>O item selecionado é um ponto e não uma área!</translation>
    </message>
    <message>
        <source>Erro zero setas</source>
        <translation>Erro zero setas</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Limpar pesquisa</translation>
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
        <translation>O comando para embarque expira após o prazo configurado no sistema (caminho: </translation>
    </message>
    <message>
        <source> Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;Tem certeza que deseja embarcar %1 para os veículos selecionados?</source>
        <translation> Configurar sistema &gt; Comandos). &lt;br&gt;Caso não seja executado pelo veículo dentro deste prazo, o reenvio é necessário.&lt;br&gt;&lt;br&gt;Tem certeza que deseja embarcar %1 para os veículos selecionados?</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a embarque!</source>
        <translation>Pelo menos um veículo deve ser selecionado para a embarque!</translation>
    </message>
    <message>
        <source>Pelo menos um veículo deve ser selecionado para a desembarque!</source>
        <translation>Pelo menos um veículo deve ser selecionado para a desembarque!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</source>
        <translation>Tem certeza que deseja desembarcar %1 para os veículos selecionados?</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>frmSenha</name>
    <message>
        <source>Senha</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>&amp;Senha atual:</source>
        <translation>&amp;Senha atual:</translation>
    </message>
    <message>
        <source>&amp;Nova senha:</source>
        <translation>&amp;Nova senha:</translation>
    </message>
    <message>
        <source>&amp;Repita a nova senha:</source>
        <translation>&amp;Repita a nova senha:</translation>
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
        <translation>A senha atual não confere!</translation>
    </message>
    <message>
        <source>A nova senha tem menos de </source>
        <translation>A nova senha tem menos de </translation>
    </message>
    <message>
        <source> caracteres!</source>
        <translation> caracteres!</translation>
    </message>
    <message>
        <source>A nova senha não confere com a nova senha repetida!</source>
        <translation>A nova senha não confere com a nova senha repetida!</translation>
    </message>
    <message>
        <source>Erro ao alterar a senha</source>
        <translation>Erro ao alterar a senha</translation>
    </message>
</context>
<context>
    <name>frmSetarSenhaCoacao</name>
    <message>
        <source>Você deve informar uma senha de coação!</source>
        <translation>Você deve informar uma senha de coação!</translation>
    </message>
    <message>
        <source>Senha de coação não pode ser zero!</source>
        <translation>Senha de coação não pode ser zero!</translation>
    </message>
    <message>
        <source>Deseja mesmo setar a senha de coação para o veículo placa </source>
        <translation>Deseja mesmo setar a senha de coação para o veículo placa </translation>
    </message>
</context>
<context>
    <name>frmTextoLivreTD50</name>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Erro de preenchimento</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</translation>
    </message>
    <message>
        <source>Limite de %1 caracteres excedido!</source>
        <translation>Limite de %1 caracteres excedido!</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</source>
        <translation>A mensagem pode ter no máximo %1 caracteres.
Atualmente ela esta com %2.
Tente novamente!</translation>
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
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Placa deve ser informada!</source>
        <translation>Placa deve ser informada!</translation>
    </message>
    <message>
        <source>Tipo de Evento deve ser informado!</source>
        <translation>Tipo de Evento deve ser informado!</translation>
    </message>
    <message>
        <source>Justificativa deve ser informada!</source>
        <translation>Justificativa deve ser informada!</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Existe um evento nesta data e hora</source>
        <translation>Existe um evento nesta data e hora</translation>
    </message>
    <message>
        <source>Já existe um evento nesta data e hora: </source>
        <translation>Já existe um evento nesta data e hora: </translation>
    </message>
    <message>
        <source>. Por favor, escolha outro horário.</source>
        <translation>. Por favor, escolha outro horário.</translation>
    </message>
    <message>
        <source>Evento duplicado</source>
        <translation>Evento duplicado</translation>
    </message>
    <message>
        <source>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</source>
        <translation>Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente.</translation>
    </message>
    <message>
        <source>Data anterior a instalação do veículo</source>
        <translation>Data anterior a instalação do veículo</translation>
    </message>
    <message>
        <source>A data deve ser posterior a instalação do veículo! Veículo cadastrado em </source>
        <translation>A data deve ser posterior a instalação do veículo! Veículo cadastrado em </translation>
    </message>
    <message>
        <source>Data fora do intervalo de busca!</source>
        <translation>Data fora do intervalo de busca!</translation>
    </message>
    <message>
        <source>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</source>
        <translation>Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?</translation>
    </message>
</context>
<context>
    <name>frmUploadSequenciaMacroTd50</name>
    <message>
        <source>Escolha o arquivo</source>
        <translation>Escolha o arquivo</translation>
    </message>
    <message>
        <source>Arquivos de seq. de macros (*.mcx)</source>
        <translation>Arquivos de seq. de macros (*.mcx)</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivos</source>
        <translation>Erro ao ler o arquivos</translation>
    </message>
    <message>
        <source>O arquivo selecionado excede o tamanho máximo de "</source>
        <translation>O arquivo selecionado excede o tamanho máximo de "</translation>
    </message>
    <message>
        <source>O arquivo contém erros</source>
        <translation>O arquivo contém erros</translation>
    </message>
    <message>
        <source>Versão inválida do arquivo MCX, utilize o arquivo .bin</source>
        <translation>Versão inválida do arquivo MCX, utilize o arquivo .bin</translation>
    </message>
    <message>
        <source>O arquivo selecionado é vazio!</source>
        <translation>O arquivo selecionado é vazio!</translation>
    </message>
    <message>
        <source>Você deve selecionar um arquivo para enviar a sequência de macro TD50!</source>
        <translation>Você deve selecionar um arquivo para enviar a sequência de macro TD50!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja enviar o arquivo?</source>
        <translation>Tem certeza que deseja enviar o arquivo?</translation>
    </message>
</context>
<context>
    <name>frmVeiculo</name>
    <message>
        <source>Texto livre:</source>
        <translation>Texto livre:</translation>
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
        <translation>TAVRIN CAMINHONEIRO</translation>
    </message>
    <message>
        <source>TAVRIN CAMINHONEIRO VENDAS</source>
        <translation>TAVRIN CAMINHONEIRO VENDAS</translation>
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
        <translation>CARRETA</translation>
    </message>
    <message>
        <source>Não logado</source>
        <translation>Não logado</translation>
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
        <translation>Vídeo Vigilância</translation>
    </message>
    <message>
        <source> (inibido)</source>
        <translation> (inibido)</translation>
    </message>
    <message>
        <source>Bloqueio progressivo</source>
        <translation>Bloqueio progressivo</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser maior que 0 e menor que 256!</source>
        <translation>A senha para este teclado deve ser maior que 0 e menor que 256!</translation>
    </message>
    <message>
        <source>A senha para este teclado deve ser inserida no seguinte formato "AAAAA-AAAAA-AAAAA"</source>
        <translation>A senha para este teclado deve ser inserida no seguinte formato "AAAAA-AAAAA-AAAAA"</translation>
    </message>
    <message>
        <source>não há registros</source>
        <translation>não há registros</translation>
    </message>
    <message>
        <source>Erro de preenchimento</source>
        <translation>Erro de preenchimento</translation>
    </message>
    <message>
        <source>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</source>
        <translation>A mensagem pode ter no máximo 23 linhas.
Atualmente ela esta com %1.
Tente novamente!</translation>
    </message>
    <message>
        <source>Limite de </source>
        <translation>Limite de </translation>
    </message>
    <message>
        <source> caracteres excedido!</source>
        <translation> caracteres excedido!</translation>
    </message>
    <message>
        <source>Deve ser digitado um texto para envio!</source>
        <translation>Deve ser digitado um texto para envio!</translation>
    </message>
    <message>
        <source>Salvar Imagem</source>
        <translation>Salvar Imagem</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Não pode salvar em </source>
        <translation>Não pode salvar em </translation>
    </message>
    <message>
        <source>Dados do veículo - inf. reduzida / Mensagem via Satélite</source>
        <translation>Dados do veículo - inf. reduzida / Mensagem via Satélite</translation>
    </message>
    <message>
        <source>Os dados do veículo não foram carregados.
Abra a janela de novo para tentar outra vez.</source>
        <translation>Os dados do veículo não foram carregados.
Abra a janela de novo para tentar outra vez.</translation>
    </message>
    <message>
        <source>Dia: %1 Hora: %2  (hora tablet)</source>
        <translation>Dia: %1 Hora: %2  (hora tablet)</translation>
    </message>
    <message>
        <source>Dia: %1, Hora: %2</source>
        <translation>Dia: %1, Hora: %2</translation>
    </message>
    <message>
        <source>Não é possí­vel calcular contra-senha para este teclado!</source>
        <translation>Não é possí­vel calcular contra-senha para este teclado!</translation>
    </message>
    <message>
        <source>Última imagem do veículo não carregada</source>
        <translation>Última imagem do veículo não carregada</translation>
    </message>
</context>
<context>
    <name>frmassociarmotoristasgrupos</name>
    <message>
        <source>Transferência de Motoristas para Grupo de Motoristas</source>
        <translation>Transferência de Motoristas para Grupo de Motoristas</translation>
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
        <translation>Sem Grupo</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Sem nome</translation>
    </message>
</context>
<context>
    <name>graphicsViewMapa</name>
    <message>
        <source>Distância Total = </source>
        <translation>Distância Total = </translation>
    </message>
    <message>
        <source>Distância = </source>
        <translation>Distância = </translation>
    </message>
    <message>
        <source>Menu do mapa</source>
        <translation>Menu do mapa</translation>
    </message>
    <message>
        <source>Menu do ponto de referência</source>
        <translation>Menu do ponto de referência</translation>
    </message>
    <message>
        <source>Menu da área</source>
        <translation>Menu da área</translation>
    </message>
    <message>
        <source>Menu da área AVD</source>
        <translation>Menu da área AVD</translation>
    </message>
    <message>
        <source>

Veí­culos Próximos:
</source>
        <translation>

Veí­culos Próximos:
</translation>
    </message>
</context>
<context>
    <name>importacaoAreas</name>
    <message>
        <source>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</source>
        <translation>Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.</translation>
    </message>
    <message>
        <source>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</source>
        <translation>Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].</translation>
    </message>
    <message>
        <source>Área AVD deve conter duas latitude/longitude. Favor corrigir.</source>
        <translation>Área AVD deve conter duas latitude/longitude. Favor corrigir.</translation>
    </message>
    <message>
        <source>Área com o raio fora do range [1m a 65km]. Favor corrigir.</source>
        <translation>Área com o raio fora do range [1m a 65km]. Favor corrigir.</translation>
    </message>
    <message>
        <source>Área Poligonal ultrapassa o limite de 2800 pontos. Favor corrigir.</source>
        <translation>Área Poligonal ultrapassa o limite de 2800 pontos. Favor corrigir.</translation>
    </message>
    <message>
        <source>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</source>
        <translation>Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. Favor corrigir.</translation>
    </message>
    <message>
        <source>Erro na descrição ou nome da área. Favor corrigir.</source>
        <translation>Erro na descrição ou nome da área. Favor corrigir.</translation>
    </message>
    <message>
        <source>Área fora do padrão. Favor corrigir.</source>
        <translation>Área fora do padrão. Favor corrigir.</translation>
    </message>
    <message>
        <source>Texto(s) sem aspas. Favor corrigir.</source>
        <translation>Texto(s) sem aspas. Favor corrigir.</translation>
    </message>
    <message>
        <source>Texto(s) com aspas no conteúdo. Favor corrigir.</source>
        <translation>Texto(s) com aspas no conteúdo. Favor corrigir.</translation>
    </message>
    <message>
        <source>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</source>
        <translation>Casas decimais das coordenadas das áreas sem separação de ponto. Favor corrigir.</translation>
    </message>
    <message>
        <source>Latitude/Longitude idênticas. Favor corrigir.</source>
        <translation>Latitude/Longitude idênticas. Favor corrigir.</translation>
    </message>
    <message>
        <source>Latitude de área fora do range de -85 a +85. Favor corrigir.</source>
        <translation>Latitude de área fora do range de -85 a +85. Favor corrigir.</translation>
    </message>
    <message>
        <source>Longitude da área fora do range de -180  a +180. Favor corrigir.</source>
        <translation>Longitude da área fora do range de -180  a +180. Favor corrigir.</translation>
    </message>
</context>
<context>
    <name>janelaLayoutTerminal</name>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Selecione...</source>
        <translation>Selecione...</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir este Layout?</source>
        <translation>Tem certeza que deseja excluir este Layout?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Você deve selecionar um layout e um veículo para embarcar!</source>
        <translation>Você deve selecionar um layout e um veículo para embarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja embarcar o layout</source>
        <translation>Tem certeza que deseja embarcar o layout</translation>
    </message>
    <message>
        <source>no veículo</source>
        <translation>no veículo</translation>
    </message>
    <message>
        <source>Você deve selecionar um veículo para desembarcar!</source>
        <translation>Você deve selecionar um veículo para desembarcar!</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desembarcar o layout do veículo</source>
        <translation>Tem certeza que deseja desembarcar o layout do veículo</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
</context>
<context>
    <name>janelaResposta</name>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Nada veio do servidor.</source>
        <translation>Nada veio do servidor.</translation>
    </message>
    <message>
        <source>Peça de novo para tentar outra vez.</source>
        <translation>Peça de novo para tentar outra vez.</translation>
    </message>
</context>
<context>
    <name>layoutGrupos</name>
    <message>
        <source>Adicionar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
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
        <translation>Selecione...</translation>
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
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>*novo</source>
        <translation>*novo</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Tem certeza que deseja excluir o seguinte layout? </source>
        <translation>Tem certeza que deseja excluir o seguinte layout? </translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para embarcar!</source>
        <translation>Você deve selecionar um veí­culo para embarcar!</translation>
    </message>
    <message>
        <source>Você deve selecionar um veí­culo para desembarcar!</source>
        <translation>Você deve selecionar um veí­culo para desembarcar!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
</context>
<context>
    <name>limiteSemJanela</name>
    <message>
        <source>a resposta do servidor não pôde ser lida, e a operação pode ter sido feita. Verifique se ela foi feita antes de repeti-la.</source>
        <translation>a resposta do servidor não pôde ser lida, e a operação pode ter sido feita. Verifique se ela foi feita antes de repeti-la.</translation>
    </message>
    <message>
        <source>Este comando já foi enviado e ainda aguarda a resposta do servidor. Ele não foi enviado de novo.</source>
        <translation>Este comando já foi enviado e ainda aguarda a resposta do servidor. Ele não foi enviado de novo.</translation>
    </message>
    <message>
        <source>Motoristas embarcados não carregados</source>
        <translation>Motoristas embarcados não carregados</translation>
    </message>
    <message>
        <source>Grupos de pontos de referência não carregados</source>
        <translation>Grupos de pontos de referência não carregados</translation>
    </message>
    <message>
        <source>Rotas não carregadas</source>
        <translation>Rotas não carregadas</translation>
    </message>
    <message>
        <source>Sequências de macro TD50 não carregadas</source>
        <translation>Sequências de macro TD50 não carregadas</translation>
    </message>
    <message>
        <source>o servidor recusou o pedido.</source>
        <translation>o servidor recusou o pedido.</translation>
    </message>
</context>
<context>
    <name>listasCompletas</name>
    <message>
        <source>A lista não veio inteira do servidor: escolha de novo ou reabra a janela.</source>
        <translation>A lista não veio inteira do servidor: escolha de novo ou reabra a janela.</translation>
    </message>
    <message>
        <source>Aguardando a lista inteira do servidor.</source>
        <translation>Aguardando a lista inteira do servidor.</translation>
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
        <translation>Servidor Interno não pode ser inicializado. Informe outra porta.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Cliente não conectado</source>
        <translation>Cliente não conectado</translation>
    </message>
    <message>
        <source>Não foi possí­vel escrever resposta exata para o Google Earth</source>
        <translation>Não foi possí­vel escrever resposta exata para o Google Earth</translation>
    </message>
</context>
<context>
    <name>motorWeb</name>
    <message>
        <source>não respondeu em %1 s</source>
        <translation>não respondeu em %1 s</translation>
    </message>
    <message>
        <source>terminou com o código %1</source>
        <translation>terminou com o código %1</translation>
    </message>
    <message>
        <source>terminou pelo sinal %1</source>
        <translation>terminou pelo sinal %1</translation>
    </message>
</context>
<context>
    <name>paginaWeb</name>
    <message>
        <source>Iniciando o navegador embutido...</source>
        <translation>Iniciando o navegador embutido...</translation>
    </message>
    <message>
        <source>O navegador embutido não pôde ser iniciado, e a página não pode ser mostrada.</source>
        <translation>O navegador embutido não pôde ser iniciado, e a página não pode ser mostrada.</translation>
    </message>
    <message>
        <source>Detalhes: %1</source>
        <translation>Detalhes: %1</translation>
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
        <translation>A vocalização de frase personalizada não está disponível para vocalização prévia, porém a frase será vocalizada normalmente no tablet.</translation>
    </message>
    <message>
        <source>Prévia da Reprodução</source>
        <translation>Prévia da Reprodução</translation>
    </message>
    <message>
        <source>A prévia de áudio não está disponível neste computador.</source>
        <translation>A prévia de áudio não está disponível neste computador.</translation>
    </message>
</context>
<context>
    <name>recusaNomeada</name>
    <message>
        <source>Alertas não carregados</source>
        <translation>Alertas não carregados</translation>
    </message>
    <message>
        <source>Rotas não carregadas</source>
        <translation>Rotas não carregadas</translation>
    </message>
    <message>
        <source>Pontos de referência não carregados</source>
        <translation>Pontos de referência não carregados</translation>
    </message>
    <message>
        <source>Mensagens de teclado TD40 não carregadas</source>
        <translation>Mensagens de teclado TD40 não carregadas</translation>
    </message>
    <message>
        <source>Ações embarcadas não carregadas</source>
        <translation>Ações embarcadas não carregadas</translation>
    </message>
    <message>
        <source>Mensagens de teclado TMCD não carregadas</source>
        <translation>Mensagens de teclado TMCD não carregadas</translation>
    </message>
    <message>
        <source>Relatórios não carregados</source>
        <translation>Relatórios não carregados</translation>
    </message>
    <message>
        <source>Grupos de comandos não carregados</source>
        <translation>Grupos de comandos não carregados</translation>
    </message>
    <message>
        <source>Alertas AVD não carregados</source>
        <translation>Alertas AVD não carregados</translation>
    </message>
    <message>
        <source>Grupos de motoristas não carregados</source>
        <translation>Grupos de motoristas não carregados</translation>
    </message>
    <message>
        <source>Mensagens de áudio AVD não carregadas</source>
        <translation>Mensagens de áudio AVD não carregadas</translation>
    </message>
    <message>
        <source>Alertas RVS/LMU-800 não carregados</source>
        <translation>Alertas RVS/LMU-800 não carregados</translation>
    </message>
    <message>
        <source>Motoristas não carregados</source>
        <translation>Motoristas não carregados</translation>
    </message>
    <message>
        <source>Tipo do login não carregado</source>
        <translation>Tipo do login não carregado</translation>
    </message>
    <message>
        <source>Autorização do chat não carregada</source>
        <translation>Autorização do chat não carregada</translation>
    </message>
    <message>
        <source>Tabelas de feriados não carregadas</source>
        <translation>Tabelas de feriados não carregadas</translation>
    </message>
    <message>
        <source>Feriados não carregados</source>
        <translation>Feriados não carregados</translation>
    </message>
    <message>
        <source>Macros TD50 não carregadas</source>
        <translation>Macros TD50 não carregadas</translation>
    </message>
    <message>
        <source>Notificações não carregadas</source>
        <translation>Notificações não carregadas</translation>
    </message>
    <message>
        <source>Imagem do mapa não carregada</source>
        <translation>Imagem do mapa não carregada</translation>
    </message>
    <message>
        <source>Áreas não carregadas</source>
        <translation>Áreas não carregadas</translation>
    </message>
    <message>
        <source>Idiomas não carregados</source>
        <translation>Idiomas não carregados</translation>
    </message>
    <message>
        <source>Configurações do usuário não carregadas</source>
        <translation>Configurações do usuário não carregadas</translation>
    </message>
    <message>
        <source>Aparência do sistema não carregada</source>
        <translation>Aparência do sistema não carregada</translation>
    </message>
    <message>
        <source>Área mínima AVD não carregada</source>
        <translation>Área mínima AVD não carregada</translation>
    </message>
    <message>
        <source>"%1": o servidor recusou o pedido.</source>
        <translation>"%1": o servidor recusou o pedido.</translation>
    </message>
    <message>
        <source>Comando recusado</source>
        <translation>Comando recusado</translation>
    </message>
    <message>
        <source>%1: o servidor recusou o pedido.</source>
        <translation>%1: o servidor recusou o pedido.</translation>
    </message>
</context>
<context>
    <name>referenciaGuardada</name>
    <message>
        <source>Pontos de referência não carregados</source>
        <translation>Pontos de referência não carregados</translation>
    </message>
    <message>
        <source>Mensagens de teclado não carregadas</source>
        <translation>Mensagens de teclado não carregadas</translation>
    </message>
    <message>
        <source>Ações embarcadas não carregadas</source>
        <translation>Ações embarcadas não carregadas</translation>
    </message>
    <message>
        <source>Grupos de comandos não carregados</source>
        <translation>Grupos de comandos não carregados</translation>
    </message>
    <message>
        <source>Layouts TD50 não carregados</source>
        <translation>Layouts TD50 não carregados</translation>
    </message>
    <message>
        <source>Layouts de ações embarcadas não carregados</source>
        <translation>Layouts de ações embarcadas não carregados</translation>
    </message>
    <message>
        <source>Layouts de grupos de pontos não carregados</source>
        <translation>Layouts de grupos de pontos não carregados</translation>
    </message>
    <message>
        <source>Áreas AVD não carregadas</source>
        <translation>Áreas AVD não carregadas</translation>
    </message>
    <message>
        <source>Mensagens de áudio AVD não carregadas</source>
        <translation>Mensagens de áudio AVD não carregadas</translation>
    </message>
    <message>
        <source>Motoristas não carregados</source>
        <translation>Motoristas não carregados</translation>
    </message>
    <message>
        <source>Layouts TMS3 não carregados</source>
        <translation>Layouts TMS3 não carregados</translation>
    </message>
    <message>
        <source>Macros TD50 não carregadas</source>
        <translation>Macros TD50 não carregadas</translation>
    </message>
    <message>
        <source>Áreas não carregadas</source>
        <translation>Áreas não carregadas</translation>
    </message>
    <message>
        <source>Lista %1 não carregada</source>
        <translation>Lista %1 não carregada</translation>
    </message>
    <message>
        <source>[não carregado]</source>
        <translation>[não carregado]</translation>
    </message>
    <message>
        <source>[excluído]</source>
        <translation>[excluído]</translation>
    </message>
</context>
<context>
    <name>relatorioTexto</name>
    <message>
        <source>Data</source>
        <translation>Data</translation>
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
        <translation>Data Envio</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Login fim</source>
        <translation>Login fim</translation>
    </message>
    <message>
        <source>Data fim</source>
        <translation>Data fim</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Rota</translation>
    </message>
    <message>
        <source>Ip local</source>
        <translation>Ip local</translation>
    </message>
    <message>
        <source>Ip da conexão</source>
        <translation>Ip da conexão</translation>
    </message>
    <message>
        <source>Data da conexão</source>
        <translation>Data da conexão</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Data Posição</source>
        <translation>Data Posição</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Não há nenhum veículo em teste de pânico.</source>
        <translation>Não há nenhum veículo em teste de pânico.</translation>
    </message>
    <message>
        <source>Relatório de login online</source>
        <translation>Relatório de login online</translation>
    </message>
    <message>
        <source>Relatório De Veículos em Teste de Pânico</source>
        <translation>Relatório De Veículos em Teste de Pânico</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Município</translation>
    </message>
    <message>
        <source>Login iní­cio</source>
        <translation>Login iní­cio</translation>
    </message>
    <message>
        <source>Data iní­cio</source>
        <translation>Data iní­cio</translation>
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
        <translation>Criar ponto ref.</translation>
    </message>
    <message>
        <source>Horário</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Mensagem Livre</source>
        <translation>Mensagem Livre</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Visualizado por</source>
        <translation>Visualizado por</translation>
    </message>
    <message>
        <source>Visualizado em</source>
        <translation>Visualizado em</translation>
    </message>
    <message>
        <source>Ação</source>
        <translation>Ação</translation>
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
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Vídeo indisponível.</source>
        <translation>Vídeo indisponível.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Erro ao obter ultimo video de ocorrencia.
Detalhes: </source>
        <translation>Erro ao obter ultimo video de ocorrencia.
Detalhes: </translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Confirma Visualização</source>
        <translation>Confirma Visualização</translation>
    </message>
    <message>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirma</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Concluir todas as ocorrências</source>
        <translation>Concluir todas as ocorrências</translation>
    </message>
    <message>
        <source>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</source>
        <translation>Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja concluir todas as ocorrências?</source>
        <translation>Tem certeza que deseja concluir todas as ocorrências?</translation>
    </message>
    <message>
        <source>Deve ser selecionada uma ocorrência!</source>
        <translation>Deve ser selecionada uma ocorrência!</translation>
    </message>
    <message>
        <source>Cria ponto de referência</source>
        <translation>Cria ponto de referência</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Largura:</translation>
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
        <translation>Texto Livre</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItem</name>
    <message>
        <source>DESATIVADO</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>ATIVADO</source>
        <translation>ATIVADO</translation>
    </message>
    <message>
        <source>DESINIBIR</source>
        <translation>DESINIBIR</translation>
    </message>
    <message>
        <source>INIBIR</source>
        <translation>INIBIR</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos os Sensores</translation>
    </message>
    <message>
        <source>DESATIVAR</source>
        <translation>DESATIVAR</translation>
    </message>
    <message>
        <source>ATIVAR</source>
        <translation>ATIVAR</translation>
    </message>
    <message>
        <source>FORA</source>
        <translation>FORA</translation>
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
        <translation>Todas as câmeras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Câmera %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar imediatamente</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Não enviar imediatamente</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAcaoAvd</name>
    <message>
        <source>Não obrigatório</source>
        <translation>Não obrigatório</translation>
    </message>
    <message>
        <source>Obrigatório</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Ativar</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Inverter estado</source>
        <translation>Inverter estado</translation>
    </message>
    <message>
        <source>Desinibir</source>
        <translation>Desinibir</translation>
    </message>
    <message>
        <source>Inibir</source>
        <translation>Inibir</translation>
    </message>
    <message>
        <source>Todos os Sensores</source>
        <translation>Todos os Sensores</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Fora</source>
        <translation>Fora</translation>
    </message>
    <message>
        <source>Dentro</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Não verificar</source>
        <translation>Não verificar</translation>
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
        <translation>Violação</translation>
    </message>
    <message>
        <source>Modo satelital</source>
        <translation>Modo satelital</translation>
    </message>
    <message>
        <source>Falha de comunicação</source>
        <translation>Falha de comunicação</translation>
    </message>
    <message>
        <source>Conectado</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Desconectou</source>
        <translation>Desconectou</translation>
    </message>
    <message>
        <source>Acima da temp. máxima</source>
        <translation>Acima da temp. máxima</translation>
    </message>
    <message>
        <source>Desembarcar</source>
        <translation>Desembarcar</translation>
    </message>
    <message>
        <source>Abaixo da temp. mí­nima</source>
        <translation>Abaixo da temp. mí­nima</translation>
    </message>
    <message>
        <source>Entre o mí­nimo e o máximo</source>
        <translation>Entre o mí­nimo e o máximo</translation>
    </message>
</context>
<context>
    <name>sFrameEventoItemAvd</name>
    <message>
        <source>FORA</source>
        <translation>FORA</translation>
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
        <translation>Todas as câmeras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Câmera %1</translation>
    </message>
    <message>
        <source>Enviar imediatamente</source>
        <translation>Enviar imediatamente</translation>
    </message>
    <message>
        <source>Não enviar imediatamente</source>
        <translation>Não enviar imediatamente</translation>
    </message>
</context>
<context>
    <name>sMapa</name>
    <message>
        <source>Visualizar botões de direção</source>
        <translation>Visualizar botões de direção</translation>
    </message>
    <message>
        <source>Visualizar barra de status</source>
        <translation>Visualizar barra de status</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ferramentas de mapa</source>
        <translation>Ferramentas de mapa</translation>
    </message>
    <message>
        <source> UF-Cidade </source>
        <translation> UF-Cidade </translation>
    </message>
    <message>
        <source>Iniciando...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Posição GPRS  | </source>
        <translation>Posição GPRS  | </translation>
    </message>
    <message>
        <source>Posição de Memória  | </source>
        <translation>Posição de Memória  | </translation>
    </message>
    <message>
        <source>Posição Satelital</source>
        <translation>Posição Satelital</translation>
    </message>
    <message>
        <source>Em operação</source>
        <translation>Em operação</translation>
    </message>
    <message>
        <source>Fora de operação</source>
        <translation>Fora de operação</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Posição de memória</source>
        <translation>Posição de memória</translation>
    </message>
    <message>
        <source>Posição satelital</source>
        <translation>Posição satelital</translation>
    </message>
    <message>
        <source>Posição satelital - TEXTOLIVRE</source>
        <translation>Posição satelital - TEXTOLIVRE</translation>
    </message>
    <message>
        <source>Ligado</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Desligado</source>
        <translation>Desligado</translation>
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
        <translation>&amp;Cadastro de Pontos de referências</translation>
    </message>
    <message>
        <source>Janela para cadastro de pontos de referências</source>
        <translation>Janela para cadastro de pontos de referências</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas</source>
        <translation>&amp;Cadastro de Áreas</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas</source>
        <translation>Janela para cadastro de áreas</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Rotas</source>
        <translation>&amp;Cadastro de Rotas</translation>
    </message>
    <message>
        <source>Janela para cadastro de rotas</source>
        <translation>Janela para cadastro de rotas</translation>
    </message>
    <message>
        <source>Aproximar</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>Afastar</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Zoom por seleção</source>
        <translation>Zoom por seleção</translation>
    </message>
    <message>
        <source>Desenhar ponto de referência</source>
        <translation>Desenhar ponto de referência</translation>
    </message>
    <message>
        <source>Desenhar área</source>
        <translation>Desenhar área</translation>
    </message>
    <message>
        <source>Desenhar Rota</source>
        <translation>Desenhar Rota</translation>
    </message>
    <message>
        <source>Criar rota com os pontos atuais</source>
        <translation>Criar rota com os pontos atuais</translation>
    </message>
    <message>
        <source>Insere um novo ponto na rota</source>
        <translation>Insere um novo ponto na rota</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Modo de edição</source>
        <translation>Modo de edição</translation>
    </message>
    <message>
        <source>Medir a distância</source>
        <translation>Medir a distância</translation>
    </message>
    <message>
        <source>Centralizar com um clique</source>
        <translation>Centralizar com um clique</translation>
    </message>
    <message>
        <source>Visualizar veículos</source>
        <translation>Visualizar veículos</translation>
    </message>
    <message>
        <source>Visualizar pontos de referência. Limite de %1 pontos no login</source>
        <translation>Visualizar pontos de referência. Limite de %1 pontos no login</translation>
    </message>
    <message>
        <source>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</source>
        <translation>Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através da tela de cadastro</translation>
    </message>
    <message>
        <source>&amp;Cadastro de Áreas AVD</source>
        <translation>&amp;Cadastro de Áreas AVD</translation>
    </message>
    <message>
        <source>Janela para cadastro de áreas AVD</source>
        <translation>Janela para cadastro de áreas AVD</translation>
    </message>
    <message>
        <source>Desenhar área AVD</source>
        <translation>Desenhar área AVD</translation>
    </message>
    <message>
        <source>Visualizar áreas AVD</source>
        <translation>Visualizar áreas AVD</translation>
    </message>
    <message>
        <source>Aplicar Drag and Drop no mapa</source>
        <translation>Aplicar Drag and Drop no mapa</translation>
    </message>
    <message>
        <source>Nível de zoom</source>
        <translation>Nível de zoom</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Avenida</source>
        <translation>Avenida</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Rodovia</source>
        <translation>Rodovia</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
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
        <translation>Imagem recebida.</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</source>
        <translation>O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o relatório de posições no mapa</translation>
    </message>
    <message>
        <source>Nova área</source>
        <translation>Nova área</translation>
    </message>
    <message>
        <source>Nova área AVD</source>
        <translation>Nova área AVD</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>novo</translation>
    </message>
    <message>
        <source>novaArea</source>
        <translation>novaArea</translation>
    </message>
    <message>
        <source>Rota importada</source>
        <translation>Rota importada</translation>
    </message>
    <message>
        <source>Raio de 100 a 10.000 metros</source>
        <translation>Raio de 100 a 10.000 metros</translation>
    </message>
    <message>
        <source>Raio:</source>
        <translation>Raio:</translation>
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
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Salvar rota</source>
        <translation>Salvar rota</translation>
    </message>
    <message>
        <source>Nome da rota:</source>
        <translation>Nome da rota:</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
    <message>
        <source>Uma área deve ter ao menos três pontos!</source>
        <translation>Uma área deve ter ao menos três pontos!</translation>
    </message>
    <message>
        <source>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</source>
        <translation>A área deve ser maior que %1 m².
A área desenhada possui %2 m²</translation>
    </message>
    <message>
        <source>Salvar área</source>
        <translation>Salvar área</translation>
    </message>
    <message>
        <source>Nome da área:</source>
        <translation>Nome da área:</translation>
    </message>
    <message>
        <source>Restrição de acesso</source>
        <translation>Restrição de acesso</translation>
    </message>
    <message>
        <source>Imagem do mapa não carregada.</source>
        <translation>Imagem do mapa não carregada.</translation>
    </message>
    <message>
        <source>A rota "%1" tem %2 pontos; o máximo é %3 pontos.</source>
        <translation>A rota "%1" tem %2 pontos; o máximo é %3 pontos.</translation>
    </message>
    <message>
        <source>A rota tem %1 pontos; o máximo é %2 pontos.</source>
        <translation>A rota tem %1 pontos; o máximo é %2 pontos.</translation>
    </message>
    <message>
        <source>A área tem %1 vértices; o máximo é %2 vértices.</source>
        <translation>A área tem %1 vértices; o máximo é %2 vértices.</translation>
    </message>
    <message>
        <source>Hí­brido</source>
        <translation>Hí­brido</translation>
    </message>
    <message>
        <source>A rota deve possuir no mí­nimo dois pontos!</source>
        <translation>A rota deve possuir no mí­nimo dois pontos!</translation>
    </message>
    <message>
        <source>Rota "%1"</source>
        <translation>Rota "%1"</translation>
    </message>
    <message>
        <source>Área "%1"</source>
        <translation>Área "%1"</translation>
    </message>
    <message>
        <source>Ponto de referência "%1"</source>
        <translation>Ponto de referência "%1"</translation>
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
        <translation>Teste Pânico</translation>
    </message>
    <message>
        <source>Atuação</source>
        <translation>Atuação</translation>
    </message>
    <message>
        <source>Inibição</source>
        <translation>Inibição</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Pausa automática</source>
        <translation>Pausa automática</translation>
    </message>
    <message>
        <source>Ativar bloqueio</source>
        <translation>Ativar bloqueio</translation>
    </message>
    <message>
        <source>Desativar bloqueio</source>
        <translation>Desativar bloqueio</translation>
    </message>
    <message>
        <source>Ativar bloqueio progressivo</source>
        <translation>Ativar bloqueio progressivo</translation>
    </message>
    <message>
        <source>Desativar bloqueio progressivo</source>
        <translation>Desativar bloqueio progressivo</translation>
    </message>
    <message>
        <source>Desativar Pânico</source>
        <translation>Desativar Pânico</translation>
    </message>
    <message>
        <source>Pausar conexão GPRS</source>
        <translation>Pausar conexão GPRS</translation>
    </message>
    <message>
        <source>Texto Livre Teclado</source>
        <translation>Texto Livre Teclado</translation>
    </message>
    <message>
        <source>Texto Livre TD50</source>
        <translation>Texto Livre TD50</translation>
    </message>
    <message>
        <source>Texto Livre TAVMDT</source>
        <translation>Texto Livre TAVMDT</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tempo de envio de posições</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tempo de envio de posições ign desligada</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tempo de envio de posições em pânico</translation>
    </message>
    <message>
        <source>Mascaramento de entradas</source>
        <translation>Mascaramento de entradas</translation>
    </message>
    <message>
        <source>Mascaramento de saídas</source>
        <translation>Mascaramento de saídas</translation>
    </message>
    <message>
        <source>Ver posição no mapa</source>
        <translation>Ver posição no mapa</translation>
    </message>
    <message>
        <source>Início de operação</source>
        <translation>Início de operação</translation>
    </message>
    <message>
        <source>Fim de operação</source>
        <translation>Fim de operação</translation>
    </message>
    <message>
        <source>últimas notas</source>
        <translation>últimas notas</translation>
    </message>
    <message>
        <source>Layout de teclado atual</source>
        <translation>Layout de teclado atual</translation>
    </message>
    <message>
        <source>Layout de teclado atual TMS3</source>
        <translation>Layout de teclado atual TMS3</translation>
    </message>
    <message>
        <source>Layout AVL atual</source>
        <translation>Layout AVL atual</translation>
    </message>
    <message>
        <source>Requisitar posição</source>
        <translation>Requisitar posição</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tempo parado</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tempo de análise de velocidade máxima</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidade mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tempo de análise de velocidade mínima</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Ativar análise de referência</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desativar análise de referência</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>Disparo de áudio AVD</translation>
    </message>
    <message>
        <source>De mensagens</source>
        <translation>De mensagens</translation>
    </message>
    <message>
        <source>De operação</source>
        <translation>De operação</translation>
    </message>
    <message>
        <source>De imagens</source>
        <translation>De imagens</translation>
    </message>
    <message>
        <source>De ação embarcada AVD</source>
        <translation>De ação embarcada AVD</translation>
    </message>
    <message>
        <source>Cancelar comando</source>
        <translation>Cancelar comando</translation>
    </message>
    <message>
        <source>Ativar Bloqueio Gradual</source>
        <translation>Ativar Bloqueio Gradual</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de Fuso Horário</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de Horímetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de Odômetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário do TMS3</source>
        <translation>Ajuste de Fuso Horário do TMS3</translation>
    </message>
    <message>
        <source>Setar Senha de Coação</source>
        <translation>Setar Senha de Coação</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset Alarme Limpando o Perfil de Segurança</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset Alarme Mantendo Perfil de Segurança</translation>
    </message>
    <message>
        <source>Inibir todos os sensores</source>
        <translation>Inibir todos os sensores</translation>
    </message>
    <message>
        <source>Desinibir todos os sensores</source>
        <translation>Desinibir todos os sensores</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de Posições Satelital</translation>
    </message>
    <message>
        <source>Layout TD50</source>
        <translation>Layout TD50</translation>
    </message>
    <message>
        <source>Requisitar Imagem</source>
        <translation>Requisitar Imagem</translation>
    </message>
    <message>
        <source>Gravar Imagem</source>
        <translation>Gravar Imagem</translation>
    </message>
    <message>
        <source>Ver última imagem</source>
        <translation>Ver última imagem</translation>
    </message>
    <message>
        <source>Criar ponto de referência</source>
        <translation>Criar ponto de referência</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Trocar rota de veículo em operação</translation>
    </message>
    <message>
        <source>Inserir nota 1</source>
        <translation>Inserir nota 1</translation>
    </message>
    <message>
        <source>Inserir nota 2</source>
        <translation>Inserir nota 2</translation>
    </message>
    <message>
        <source>Inserir descrição 1</source>
        <translation>Inserir descrição 1</translation>
    </message>
    <message>
        <source>Inserir descrição 2</source>
        <translation>Inserir descrição 2</translation>
    </message>
    <message>
        <source>Inserir frota</source>
        <translation>Inserir frota</translation>
    </message>
    <message>
        <source>Inserir grupo</source>
        <translation>Inserir grupo</translation>
    </message>
    <message>
        <source>Chat-Online</source>
        <translation>Chat-Online</translation>
    </message>
    <message>
        <source>Ativar pausa automática</source>
        <translation>Ativar pausa automática</translation>
    </message>
    <message>
        <source>Desativar pausa automática</source>
        <translation>Desativar pausa automática</translation>
    </message>
    <message>
        <source>Ativar sirene</source>
        <translation>Ativar sirene</translation>
    </message>
    <message>
        <source>Desativar sirene</source>
        <translation>Desativar sirene</translation>
    </message>
    <message>
        <source>Ativar bloqueio master</source>
        <translation>Ativar bloqueio master</translation>
    </message>
    <message>
        <source>Desativar bloqueio master</source>
        <translation>Desativar bloqueio master</translation>
    </message>
    <message>
        <source>Ativar bloqueio de freio da carreta</source>
        <translation>Ativar bloqueio de freio da carreta</translation>
    </message>
    <message>
        <source>Desativar bloqueio de freio da carreta</source>
        <translation>Desativar bloqueio de freio da carreta</translation>
    </message>
    <message>
        <source>Destravar quinta roda</source>
        <translation>Destravar quinta roda</translation>
    </message>
    <message>
        <source>Desativar trava de quinta roda</source>
        <translation>Desativar trava de quinta roda</translation>
    </message>
    <message>
        <source>Ativar trava baú</source>
        <translation>Ativar trava baú</translation>
    </message>
    <message>
        <source>Desativar trava baú</source>
        <translation>Desativar trava baú</translation>
    </message>
    <message>
        <source>Ativar trava baú lateral</source>
        <translation>Ativar trava baú lateral</translation>
    </message>
    <message>
        <source>Desativar trava baú lateral</source>
        <translation>Desativar trava baú lateral</translation>
    </message>
    <message>
        <source>Ativar trava baú traseira</source>
        <translation>Ativar trava baú traseira</translation>
    </message>
    <message>
        <source>Desativar trava baú traseira</source>
        <translation>Desativar trava baú traseira</translation>
    </message>
    <message>
        <source>Ativar buzzer</source>
        <translation>Ativar buzzer</translation>
    </message>
    <message>
        <source>Desativar buzzer</source>
        <translation>Desativar buzzer</translation>
    </message>
    <message>
        <source>Ativar buzzer 2</source>
        <translation>Ativar buzzer 2</translation>
    </message>
    <message>
        <source>Desativar buzzer 2</source>
        <translation>Desativar buzzer 2</translation>
    </message>
    <message>
        <source>Ativar pisca</source>
        <translation>Ativar pisca</translation>
    </message>
    <message>
        <source>Desativar pisca</source>
        <translation>Desativar pisca</translation>
    </message>
    <message>
        <source>Inibir sensor de capô</source>
        <translation>Inibir sensor de capô</translation>
    </message>
    <message>
        <source>Desinibir sensor de capô</source>
        <translation>Desinibir sensor de capô</translation>
    </message>
    <message>
        <source>Inibir sensor de braço articulado descarga</source>
        <translation>Inibir sensor de braço articulado descarga</translation>
    </message>
    <message>
        <source>Desinibir sensor de braço articulado descarga</source>
        <translation>Desinibir sensor de braço articulado descarga</translation>
    </message>
    <message>
        <source>Inibir violação de painel</source>
        <translation>Inibir violação de painel</translation>
    </message>
    <message>
        <source>Desinibir violação de painel</source>
        <translation>Desinibir violação de painel</translation>
    </message>
    <message>
        <source>Inibir desengate</source>
        <translation>Inibir desengate</translation>
    </message>
    <message>
        <source>Desinibir desengate</source>
        <translation>Desinibir desengate</translation>
    </message>
    <message>
        <source>Inibir desengate bitrem</source>
        <translation>Inibir desengate bitrem</translation>
    </message>
    <message>
        <source>Desinibir desengate bitrem</source>
        <translation>Desinibir desengate bitrem</translation>
    </message>
    <message>
        <source>Inibir desengate de carreta</source>
        <translation>Inibir desengate de carreta</translation>
    </message>
    <message>
        <source>Desinibir desengate de carreta</source>
        <translation>Desinibir desengate de carreta</translation>
    </message>
    <message>
        <source>Inibir sensor violação</source>
        <translation>Inibir sensor violação</translation>
    </message>
    <message>
        <source>Desinibir sensor violação</source>
        <translation>Desinibir sensor violação</translation>
    </message>
    <message>
        <source>Inibir sensor portas</source>
        <translation>Inibir sensor portas</translation>
    </message>
    <message>
        <source>Desinibir sensor portas</source>
        <translation>Desinibir sensor portas</translation>
    </message>
    <message>
        <source>Inibir sensor porta motorista</source>
        <translation>Inibir sensor porta motorista</translation>
    </message>
    <message>
        <source>Desinibir sensor porta motorista</source>
        <translation>Desinibir sensor porta motorista</translation>
    </message>
    <message>
        <source>Inibir sensor porta carona</source>
        <translation>Inibir sensor porta carona</translation>
    </message>
    <message>
        <source>Desinibir sensor porta carona</source>
        <translation>Desinibir sensor porta carona</translation>
    </message>
    <message>
        <source>Inibir sensor baú</source>
        <translation>Inibir sensor baú</translation>
    </message>
    <message>
        <source>Desinibir sensor baú</source>
        <translation>Desinibir sensor baú</translation>
    </message>
    <message>
        <source>Inibir sensor baú lateral</source>
        <translation>Inibir sensor baú lateral</translation>
    </message>
    <message>
        <source>Desinibir sensor baú lateral</source>
        <translation>Desinibir sensor baú lateral</translation>
    </message>
    <message>
        <source>Inibir sensor baú traseiro</source>
        <translation>Inibir sensor baú traseiro</translation>
    </message>
    <message>
        <source>Desinibir sensor baú traseiro</source>
        <translation>Desinibir sensor baú traseiro</translation>
    </message>
    <message>
        <source>Inibir sensor janelas</source>
        <translation>Inibir sensor janelas</translation>
    </message>
    <message>
        <source>Desinibir sensor janelas</source>
        <translation>Desinibir sensor janelas</translation>
    </message>
    <message>
        <source>Inibir sensor tampa combustível</source>
        <translation>Inibir sensor tampa combustível</translation>
    </message>
    <message>
        <source>Desinibir sensor tampa combustível</source>
        <translation>Desinibir sensor tampa combustível</translation>
    </message>
    <message>
        <source>Ativar trava de quinta roda</source>
        <translation>Ativar trava de quinta roda</translation>
    </message>
    <message>
        <source>Ativar todas as saídas</source>
        <translation>Ativar todas as saídas</translation>
    </message>
    <message>
        <source>Desativar todas as saídas</source>
        <translation>Desativar todas as saídas</translation>
    </message>
    <message>
        <source>Ativar violação de painel</source>
        <translation>Ativar violação de painel</translation>
    </message>
    <message>
        <source>Desativar violação de painel</source>
        <translation>Desativar violação de painel</translation>
    </message>
    <message>
        <source>Ativar sensor de capô</source>
        <translation>Ativar sensor de capô</translation>
    </message>
    <message>
        <source>Desativar sensor de capô</source>
        <translation>Desativar sensor de capô</translation>
    </message>
    <message>
        <source>Ativar sensor de braço articulado</source>
        <translation>Ativar sensor de braço articulado</translation>
    </message>
    <message>
        <source>Desativar sensor de braço articulado</source>
        <translation>Desativar sensor de braço articulado</translation>
    </message>
    <message>
        <source>Ativar desengate</source>
        <translation>Ativar desengate</translation>
    </message>
    <message>
        <source>Desativar desengate</source>
        <translation>Desativar desengate</translation>
    </message>
    <message>
        <source>Ativar desengate bitrem</source>
        <translation>Ativar desengate bitrem</translation>
    </message>
    <message>
        <source>Desativar desengate bitrem</source>
        <translation>Desativar desengate bitrem</translation>
    </message>
    <message>
        <source>Ativar desengate de carreta</source>
        <translation>Ativar desengate de carreta</translation>
    </message>
    <message>
        <source>Desativar desengate de carreta</source>
        <translation>Desativar desengate de carreta</translation>
    </message>
    <message>
        <source>Ativar sensor violação</source>
        <translation>Ativar sensor violação</translation>
    </message>
    <message>
        <source>Desativar sensor violação</source>
        <translation>Desativar sensor violação</translation>
    </message>
    <message>
        <source>Ativar sensor portas</source>
        <translation>Ativar sensor portas</translation>
    </message>
    <message>
        <source>Desativar sensor portas</source>
        <translation>Desativar sensor portas</translation>
    </message>
    <message>
        <source>Ativar sensor porta motorista</source>
        <translation>Ativar sensor porta motorista</translation>
    </message>
    <message>
        <source>Desativar sensor porta motorista</source>
        <translation>Desativar sensor porta motorista</translation>
    </message>
    <message>
        <source>Ativar sensor porta carona</source>
        <translation>Ativar sensor porta carona</translation>
    </message>
    <message>
        <source>Desativar sensor porta carona</source>
        <translation>Desativar sensor porta carona</translation>
    </message>
    <message>
        <source>Ativar sensor baú</source>
        <translation>Ativar sensor baú</translation>
    </message>
    <message>
        <source>Desativar sensor baú</source>
        <translation>Desativar sensor baú</translation>
    </message>
    <message>
        <source>Ativar sensor baú lateral</source>
        <translation>Ativar sensor baú lateral</translation>
    </message>
    <message>
        <source>Desativar sensor baú lateral</source>
        <translation>Desativar sensor baú lateral</translation>
    </message>
    <message>
        <source>Ativar sensor baú traseiro</source>
        <translation>Ativar sensor baú traseiro</translation>
    </message>
    <message>
        <source>Desativar sensor baú traseiro</source>
        <translation>Desativar sensor baú traseiro</translation>
    </message>
    <message>
        <source>Ativar sensor janelas</source>
        <translation>Ativar sensor janelas</translation>
    </message>
    <message>
        <source>Desativar sensor janelas</source>
        <translation>Desativar sensor janelas</translation>
    </message>
    <message>
        <source>Ativar sensor tampa de combustível</source>
        <translation>Ativar sensor tampa de combustível</translation>
    </message>
    <message>
        <source>Desativar sensor tampa de combustível</source>
        <translation>Desativar sensor tampa de combustível</translation>
    </message>
    <message>
        <source>Ativar todas as entradas</source>
        <translation>Ativar todas as entradas</translation>
    </message>
    <message>
        <source>Desativar todas as entradas</source>
        <translation>Desativar todas as entradas</translation>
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
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Pesquisar...</source>
        <translation>Pesquisar...</translation>
    </message>
</context>
<context>
    <name>tabelaAusencias</name>
    <message>
        <source>Ausência</source>
        <translation>Ausência</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Data Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Data Final</translation>
    </message>
    <message>
        <source>Editar Ausência</source>
        <translation>Editar Ausência</translation>
    </message>
    <message>
        <source>Excluir Ausencia</source>
        <translation>Excluir Ausencia</translation>
    </message>
    <message>
        <source>Favor selecione uma ausência</source>
        <translation>Favor selecione uma ausência</translation>
    </message>
    <message>
        <source>Campo deve ser informado</source>
        <translation>Campo deve ser informado</translation>
    </message>
    <message>
        <source>Motorista deve ser informado!</source>
        <translation>Motorista deve ser informado!</translation>
    </message>
    <message>
        <source>Data inicial maior que final!</source>
        <translation>Data inicial maior que final!</translation>
    </message>
    <message>
        <source>Intervalo deve ter no máximo 31 dias!</source>
        <translation>Intervalo deve ter no máximo 31 dias!</translation>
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
        <translation>Placa</translation>
    </message>
    <message>
        <source>Motorista Logado</source>
        <translation>Motorista Logado</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Data posição</source>
        <translation>Data posição</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Ignição</source>
        <translation>Ignição</translation>
    </message>
    <message>
        <source>Bloqueio</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Bateria</source>
        <translation>Bateria</translation>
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
        <translation>Pais</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Município</translation>
    </message>
    <message>
        <source>Rua</source>
        <translation>Rua</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Bairro</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Rota</source>
        <translation>Rota</translation>
    </message>
    <message>
        <source>Nota1</source>
        <translation>Nota1</translation>
    </message>
    <message>
        <source>Ponto de referência embarcado</source>
        <translation>Ponto de referência embarcado</translation>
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
        <translation>Odômetro</translation>
    </message>
    <message>
        <source>Horímetro</source>
        <translation>Horímetro</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Temper. 1</source>
        <translation>Temper. 1</translation>
    </message>
    <message>
        <source>Temper. 2</source>
        <translation>Temper. 2</translation>
    </message>
    <message>
        <source>Temper. 3</source>
        <translation>Temper. 3</translation>
    </message>
    <message>
        <source>Temp. Digital 1</source>
        <translation>Temp. Digital 1</translation>
    </message>
    <message>
        <source>Temp. Digital 2</source>
        <translation>Temp. Digital 2</translation>
    </message>
    <message>
        <source>Temp. Digital 3</source>
        <translation>Temp. Digital 3</translation>
    </message>
    <message>
        <source>Umid. Digital 1</source>
        <translation>Umid. Digital 1</translation>
    </message>
    <message>
        <source>Umid. Digital 2</source>
        <translation>Umid. Digital 2</translation>
    </message>
    <message>
        <source>Umid. Digital 3</source>
        <translation>Umid. Digital 3</translation>
    </message>
    <message>
        <source>Ponto de referência próximo</source>
        <translation>Ponto de referência próximo</translation>
    </message>
    <message>
        <source>Nota2</source>
        <translation>Nota2</translation>
    </message>
    <message>
        <source>Descrição1</source>
        <translation>Descrição1</translation>
    </message>
    <message>
        <source>Descrição2</source>
        <translation>Descrição2</translation>
    </message>
    <message>
        <source>Frota</source>
        <translation>Frota</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source>Sim - TEXTOLIVRE</source>
        <translation>Sim - TEXTOLIVRE</translation>
    </message>
    <message>
        <source> km ao </source>
        <translation> km ao </translation>
    </message>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Velocidade: </source>
        <translation>Velocidade: </translation>
    </message>
    <message>
        <source>Ignição: </source>
        <translation>Ignição: </translation>
    </message>
    <message>
        <source>Ligada</source>
        <translation>Ligada</translation>
    </message>
    <message>
        <source>Desligada</source>
        <translation>Desligada</translation>
    </message>
    <message>
        <source>Data da última posição: </source>
        <translation>Data da última posição: </translation>
    </message>
    <message>
        <source>Envio de comando</source>
        <translation>Envio de comando</translation>
    </message>
    <message>
        <source>Envio de Comando</source>
        <translation>Envio de Comando</translation>
    </message>
    <message>
        <source>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</source>
        <translation>Não foi detectado o veículo em movimento. Deseja realmente enviar o comando de bloqueio para o equipamento?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veículo?

</source>
        <translation>Tem certeza que deseja bloquear este veículo?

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
        <translation>Tempo em segundos de 10 a 3600</translation>
    </message>
    <message>
        <source>Tempo em segundos de 0 a 255</source>
        <translation>Tempo em segundos de 0 a 255</translation>
    </message>
    <message>
        <source>Tempo de envio de posições</source>
        <translation>Tempo de envio de posições</translation>
    </message>
    <message>
        <source>Tempo de envio de posições ign desligada</source>
        <translation>Tempo de envio de posições ign desligada</translation>
    </message>
    <message>
        <source>Tempo de envio de posições em pânico</source>
        <translation>Tempo de envio de posições em pânico</translation>
    </message>
    <message>
        <source>Tempo (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Intervalo de Posições Satelital</source>
        <translation>Intervalo de Posições Satelital</translation>
    </message>
    <message>
        <source>Tempo de </source>
        <translation>Tempo de </translation>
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
        <translation>Tem certeza que deseja pausar conexão GPRS?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar entradas?</source>
        <translation>Tem certeza que deseja mascarar entradas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja mascarar saídas?</source>
        <translation>Tem certeza que deseja mascarar saídas?</translation>
    </message>
    <message>
        <source>Velocidade (km/h)</source>
        <translation>Velocidade (km/h)</translation>
    </message>
    <message>
        <source>Velocidade máxima</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>Rodoviária</source>
        <translation>Rodoviária</translation>
    </message>
    <message>
        <source>Rodoviária na chuva</source>
        <translation>Rodoviária na chuva</translation>
    </message>
    <message>
        <source>Urbana</source>
        <translation>Urbana</translation>
    </message>
    <message>
        <source>Urbana na chuva</source>
        <translation>Urbana na chuva</translation>
    </message>
    <message>
        <source>Velocidade mínima</source>
        <translation>Velocidade mínima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade máxima</source>
        <translation>Tempo de análise de velocidade máxima</translation>
    </message>
    <message>
        <source>Tempo de análise de velocidade mínima</source>
        <translation>Tempo de análise de velocidade mínima</translation>
    </message>
    <message>
        <source>Tempo parado</source>
        <translation>Tempo parado</translation>
    </message>
    <message>
        <source>Tempo em segundos de 1 a 65.535</source>
        <translation>Tempo em segundos de 1 a 65.535</translation>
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
        <source>Desativar</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Modo Seguro Atuadores</source>
        <translation>Modo Seguro Atuadores</translation>
    </message>
    <message>
        <source>Modo Seguro Sensores</source>
        <translation>Modo Seguro Sensores</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene?</source>
        <translation>Tem certeza que deseja ativar sirene?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene?</source>
        <translation>Tem certeza que deseja desativar sirene?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o bloqueio master?</source>
        <translation>Tem certeza que deseja ativar o bloqueio master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o bloqueio master?</source>
        <translation>Tem certeza que deseja desativar o bloqueio master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da Carreta?</source>
        <translation>Tem certeza que deseja ativar bloqueio de freio da Carreta?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da Carreta?</source>
        <translation>Tem certeza que deseja desativar bloqueio de freio da Carreta?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja destravar quinta roda?</source>
        <translation>Tem certeza que deseja destravar quinta roda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava de quinta roda?</source>
        <translation>Tem certeza que deseja desativar trava de quinta roda?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú?</source>
        <translation>Tem certeza que deseja ativar trava baú?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú?</source>
        <translation>Tem certeza que deseja desativar trava baú?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral?</source>
        <translation>Tem certeza que deseja ativar trava baú lateral?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral?</source>
        <translation>Tem certeza que deseja desativar trava baú lateral?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro?</source>
        <translation>Tem certeza que deseja ativar trava baú traseiro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro?</source>
        <translation>Tem certeza que deseja desativar trava baú traseiro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer?</source>
        <translation>Tem certeza que deseja ativar buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer?</source>
        <translation>Tem certeza que deseja desativar buzzer?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer 2?</source>
        <translation>Tem certeza que deseja ativar buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer 2?</source>
        <translation>Tem certeza que deseja desativar buzzer 2?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar Pisca?</source>
        <translation>Tem certeza que deseja ativar Pisca?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar Pisca?</source>
        <translation>Tem certeza que deseja desativar Pisca?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir todos os sensores?</source>
        <translation>Tem certeza que deseja inibir todos os sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir todos os sensores?</source>
        <translation>Tem certeza que deseja desinibir todos os sensores?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de capô?</source>
        <translation>Tem certeza que deseja inibir sensor de capô?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de capô?</source>
        <translation>Tem certeza que deseja desinibir sensor de capô?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor de braço articulado descarga?</source>
        <translation>Tem certeza que deseja inibir sensor de braço articulado descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor de braço articulado descarga?</source>
        <translation>Tem certeza que deseja desinibir sensor de braço articulado descarga?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir violação de painel?</source>
        <translation>Tem certeza que deseja inibir violação de painel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir violação de painel?</source>
        <translation>Tem certeza que deseja desinibir violação de painel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate?</source>
        <translation>Tem certeza que deseja inibir desengate?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate?</source>
        <translation>Tem certeza que deseja desinibir desengate?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate bitrem?</source>
        <translation>Tem certeza que deseja inibir desengate bitrem?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate bitrem?</source>
        <translation>Tem certeza que deseja desinibir desengate bitrem?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir desengate de carreta?</source>
        <translation>Tem certeza que deseja inibir desengate de carreta?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir desengate de carreta?</source>
        <translation>Tem certeza que deseja desinibir desengate de carreta?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor violação?</source>
        <translation>Tem certeza que deseja inibir sensor violação?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor violação?</source>
        <translation>Tem certeza que deseja desinibir sensor violação?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor portas?</source>
        <translation>Tem certeza que deseja inibir sensor portas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor portas?</source>
        <translation>Tem certeza que deseja desinibir sensor portas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta motorista?</source>
        <translation>Tem certeza que deseja inibir sensor porta motorista?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta motorista?</source>
        <translation>Tem certeza que deseja desinibir sensor porta motorista?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor porta carona?</source>
        <translation>Tem certeza que deseja inibir sensor porta carona?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor porta carona?</source>
        <translation>Tem certeza que deseja desinibir sensor porta carona?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú?</source>
        <translation>Tem certeza que deseja inibir sensor baú?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú?</source>
        <translation>Tem certeza que deseja desinibir sensor baú?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor baú lateral?</source>
        <translation>Tem certeza que deseja inibir sensor baú lateral?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú lateral?</source>
        <translation>Tem certeza que deseja desinibir sensor baú lateral?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor bau traseiro?</source>
        <translation>Tem certeza que deseja inibir sensor bau traseiro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor baú traseiro?</source>
        <translation>Tem certeza que deseja desinibir sensor baú traseiro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor janelas?</source>
        <translation>Tem certeza que deseja inibir sensor janelas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir sensor janelas?</source>
        <translation>Tem certeza que deseja desinibir sensor janelas?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sirene em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sirene em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sirene em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sirene em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar o modo seguro do bloqueio master?</source>
        <translation>Tem certeza que deseja ativar o modo seguro do bloqueio master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar o modo seguro do bloqueio master?</source>
        <translation>Tem certeza que deseja desativar o modo seguro do bloqueio master?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Tem certeza que deseja ativar bloqueio de freio da carreta em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</source>
        <translation>Tem certeza que deseja desativar bloqueio de freio da carreta em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar quinta roda em modo seguro?</source>
        <translation>Tem certeza que deseja ativar quinta roda em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar quinta roda em modo seguro?</source>
        <translation>Tem certeza que deseja desativar quinta roda em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú em modo seguro?</source>
        <translation>Tem certeza que deseja ativar trava baú em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú em modo seguro?</source>
        <translation>Tem certeza que deseja desativar trava baú em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú lateral em modo seguro?</source>
        <translation>Tem certeza que deseja ativar trava baú lateral em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú lateral em modo seguro?</source>
        <translation>Tem certeza que deseja desativar trava baú lateral em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</source>
        <translation>Tem certeza que deseja ativar trava baú traseiro em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</source>
        <translation>Tem certeza que deseja desativar trava baú traseiro em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar buzzer em modo seguro?</source>
        <translation>Tem certeza que deseja ativar buzzer em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar buzzer em modo seguro?</source>
        <translation>Tem certeza que deseja desativar buzzer em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar pisca em modo seguro?</source>
        <translation>Tem certeza que deseja ativar pisca em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar pisca em modo seguro?</source>
        <translation>Tem certeza que deseja desativar pisca em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as saídas em modo seguro?</source>
        <translation>Tem certeza que deseja ativar todas as saídas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as saídas em modo seguro?</source>
        <translation>Tem certeza que deseja desativar todas as saídas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar violação de painel em modo seguro?</source>
        <translation>Tem certeza que deseja ativar violação de painel em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar violação de painel em modo seguro?</source>
        <translation>Tem certeza que deseja desativar violação de painel em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de capô em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor de capô em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de capô em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor de capô em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor de braço articulado descarga em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor de braço articulado descarga em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate em modo seguro?</source>
        <translation>Tem certeza que deseja ativar desengate em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate em modo seguro?</source>
        <translation>Tem certeza que deseja desativar desengate em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate bitrem em modo seguro?</source>
        <translation>Tem certeza que deseja ativar desengate bitrem em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate bitrem em modo seguro?</source>
        <translation>Tem certeza que deseja desativar desengate bitrem em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar desengate de carreta em modo seguro?</source>
        <translation>Tem certeza que deseja ativar desengate de carreta em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar desengate de carreta em modo seguro?</source>
        <translation>Tem certeza que deseja desativar desengate de carreta em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor violação em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor violação em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor violação em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor violação em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor portas em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor portas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor portas em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor portas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor porta motorista em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor porta motorista em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor porta carona em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor porta carona em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor porta carona em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor porta carona em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor baú em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor baú em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor baú lateral em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor baú lateral em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor baú traseiro em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor baú traseiro em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor janelas em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor janelas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor janelas em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor janelas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</source>
        <translation>Tem certeza que deseja ativar sensor tampa combustível em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</source>
        <translation>Tem certeza que deseja desativar sensor tampa combustível em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja ativar todas as entradas em modo seguro?</source>
        <translation>Tem certeza que deseja ativar todas as entradas em modo seguro?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desativar todas as entradas em modo seguro?</source>
        <translation>Tem certeza que deseja desativar todas as entradas em modo seguro?</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Sensores</source>
        <translation>Inibção e Desinibição de Sensores</translation>
    </message>
    <message>
        <source>Inibção e Desinibição de Atuadores</source>
        <translation>Inibção e Desinibição de Atuadores</translation>
    </message>
    <message>
        <source>Notas e Descrições</source>
        <translation>Notas e Descrições</translation>
    </message>
    <message>
        <source>Desbloqueio</source>
        <translation>Desbloqueio</translation>
    </message>
    <message>
        <source>Fim de Operação</source>
        <translation>Fim de Operação</translation>
    </message>
    <message>
        <source>Início de Operação</source>
        <translation>Início de Operação</translation>
    </message>
    <message>
        <source>Saídas do Modo seguro</source>
        <translation>Saídas do Modo seguro</translation>
    </message>
    <message>
        <source>Entradas do Modo seguro</source>
        <translation>Entradas do Modo seguro</translation>
    </message>
    <message>
        <source>Texto livre</source>
        <translation>Texto livre</translation>
    </message>
    <message>
        <source>Ativar análise de referência</source>
        <translation>Ativar análise de referência</translation>
    </message>
    <message>
        <source>Desativar análise de referência</source>
        <translation>Desativar análise de referência</translation>
    </message>
    <message>
        <source>Disparo de áudio AVD</source>
        <translation>Disparo de áudio AVD</translation>
    </message>
    <message>
        <source>Ajuste de Horímetro</source>
        <translation>Ajuste de Horímetro</translation>
    </message>
    <message>
        <source>Ajuste de Odômetro</source>
        <translation>Ajuste de Odômetro</translation>
    </message>
    <message>
        <source>Ajuste de Fuso Horário</source>
        <translation>Ajuste de Fuso Horário</translation>
    </message>
    <message>
        <source>Senha de Coação</source>
        <translation>Senha de Coação</translation>
    </message>
    <message>
        <source>Reset Alarme Limpando o Perfil de Segurança</source>
        <translation>Reset Alarme Limpando o Perfil de Segurança</translation>
    </message>
    <message>
        <source>Reset Alarme Mantendo Perfil de Segurança</source>
        <translation>Reset Alarme Mantendo Perfil de Segurança</translation>
    </message>
    <message>
        <source>Google Earth</source>
        <translation>Google Earth</translation>
    </message>
    <message>
        <source>Posições</source>
        <translation>Posições</translation>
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
        <translation>Não foi possível gerar o relatório. 
Limite de dias para geração do relatório é 31 dias.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de tempo para geração do relatório é 6 meses.</source>
        <translation>Não foi possível gerar o relatório. 
Limite de tempo para geração do relatório é 6 meses.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de veiculos é 15.</source>
        <translation>Não foi possível gerar o relatório. 
Limite de veiculos é 15.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
Limite de layouts é 15.</source>
        <translation>Não foi possível gerar o relatório. 
Limite de layouts é 15.</translation>
    </message>
    <message>
        <source>Não foi possível gerar o relatório. 
 Selecione um grupo de motoristas.</source>
        <translation>Não foi possível gerar o relatório. 
 Selecione um grupo de motoristas.</translation>
    </message>
    <message>
        <source>Espera Total</source>
        <translation>Espera Total</translation>
    </message>
    <message>
        <source>Hora Noturna</source>
        <translation>Hora Noturna</translation>
    </message>
    <message>
        <source>Horas trabalhadas na semana</source>
        <translation>Horas trabalhadas na semana</translation>
    </message>
    <message>
        <source>Hora Noturna Reduzida</source>
        <translation>Hora Noturna Reduzida</translation>
    </message>
    <message>
        <source>Horas Dirigidas Semanal</source>
        <translation>Horas Dirigidas Semanal</translation>
    </message>
    <message>
        <source>Troca de Turno</source>
        <translation>Troca de Turno</translation>
    </message>
    <message>
        <source>Descanso Semanal</source>
        <translation>Descanso Semanal</translation>
    </message>
    <message>
        <source>Total Descanso</source>
        <translation>Total Descanso</translation>
    </message>
    <message>
        <source>Descanso Dia Anterior</source>
        <translation>Descanso Dia Anterior</translation>
    </message>
    <message>
        <source>Feriados e DSR Noturno</source>
        <translation>Feriados e DSR Noturno</translation>
    </message>
    <message>
        <source>Refeição Não Apontada</source>
        <translation>Refeição Não Apontada</translation>
    </message>
    <message>
        <source>Extra Diurna</source>
        <translation>Extra Diurna</translation>
    </message>
    <message>
        <source>Extra Noturna</source>
        <translation>Extra Noturna</translation>
    </message>
    <message>
        <source>Gerar com ajustes</source>
        <translation>Gerar com ajustes</translation>
    </message>
    <message>
        <source>Informações Opcionais</source>
        <translation>Informações Opcionais</translation>
    </message>
    <message>
        <source>Assinatura Obrigatória</source>
        <translation>Assinatura Obrigatória</translation>
    </message>
    <message>
        <source>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</source>
        <translation>Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos relatórios de jornada.</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razão Social</translation>
    </message>
    <message>
        <source>CPF Motorista</source>
        <translation>CPF Motorista</translation>
    </message>
    <message>
        <source>Parametrização</source>
        <translation>Parametrização</translation>
    </message>
    <message>
        <source>Tabela de Feriados</source>
        <translation>Tabela de Feriados</translation>
    </message>
    <message>
        <source>Não considerar feriados</source>
        <translation>Não considerar feriados</translation>
    </message>
    <message>
        <source>Jornada de Trabalho Semanal</source>
        <translation>Jornada de Trabalho Semanal</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Segunda</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Terça</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Quarta</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Quinta</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Sexta</translation>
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
        <translation>Total de Horas</translation>
    </message>
    <message>
        <source>Colunas opcionais do relatório</source>
        <translation>Colunas opcionais do relatório</translation>
    </message>
    <message>
        <source>Marcar Todos</source>
        <translation>Marcar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Selecao</source>
        <translation>Inverter Selecao</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Relatório inexistente!</source>
        <translation>Relatório inexistente!</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros</source>
        <translation>Não há dados calculados para os parâmetros</translation>
    </message>
    <message>
        <source>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</source>
        <translation>Não há dados calculados para os parâmetros, o tempo para geração do relatório poderá elevado. Deseja continuar?</translation>
    </message>
    <message>
        <source>Antes de uma semana</source>
        <translation>Antes de uma semana</translation>
    </message>
    <message>
        <source>Depois de uma semana</source>
        <translation>Depois de uma semana</translation>
    </message>
    <message>
        <source>Antes de 1 mês</source>
        <translation>Antes de 1 mês</translation>
    </message>
    <message>
        <source>Depois de 1 mês</source>
        <translation>Depois de 1 mês</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</source>
        <translation>Carregando cadastro de Motoristas. Tente novamente em alguns instantes!</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Selecione um grupo de motoristas</source>
        <translation>Selecione um grupo de motoristas</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Excluídos</translation>
    </message>
    <message>
        <source>Pânico teste</source>
        <translation>Pânico teste</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>O valor máximo para a senha de coação é 65535.</source>
        <translation>O valor máximo para a senha de coação é 65535.</translation>
    </message>
    <message>
        <source>Relatório de posições</source>
        <translation>Relatório de posições</translation>
    </message>
    <message>
        <source>Quantidade de 1 a 999</source>
        <translation>Quantidade de 1 a 999</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Relatório de mensagens</source>
        <translation>Relatório de mensagens</translation>
    </message>
    <message>
        <source>Relatório de operação</source>
        <translation>Relatório de operação</translation>
    </message>
    <message>
        <source>Gravar Imagem (Módulo)</source>
        <translation>Gravar Imagem (Módulo)</translation>
    </message>
    <message>
        <source>Requisitar Imagem (GPRS)</source>
        <translation>Requisitar Imagem (GPRS)</translation>
    </message>
    <message>
        <source>Selecione a câmera desejada!</source>
        <translation>Selecione a câmera desejada!</translation>
    </message>
    <message>
        <source>Câmeras:</source>
        <translation>Câmeras:</translation>
    </message>
    <message>
        <source>Disparo de áudio Avd</source>
        <translation>Disparo de áudio Avd</translation>
    </message>
    <message>
        <source>áudio</source>
        <translation>áudio</translation>
    </message>
    <message>
        <source>Trocar rota de veículo em operação</source>
        <translation>Trocar rota de veículo em operação</translation>
    </message>
    <message>
        <source>Rota:</source>
        <translation>Rota:</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário - TMS3</source>
        <translation>Ajuste Fuso Horário - TMS3</translation>
    </message>
    <message>
        <source>Ajuste Fuso Horário</source>
        <translation>Ajuste Fuso Horário</translation>
    </message>
    <message>
        <source>Selecione o Fuso Horário desejado!</source>
        <translation>Selecione o Fuso Horário desejado!</translation>
    </message>
    <message>
        <source>Fuso Horário:</source>
        <translation>Fuso Horário:</translation>
    </message>
    <message>
        <source>Ajuste do Horímetro</source>
        <translation>Ajuste do Horímetro</translation>
    </message>
    <message>
        <source>Permissão negada para determinar valor de Odômetro!</source>
        <translation>Permissão negada para determinar valor de Odômetro!</translation>
    </message>
    <message>
        <source>Ajuste do Odômetro</source>
        <translation>Ajuste do Odômetro</translation>
    </message>
    <message>
        <source>Selecione o valor do odômetro desejado!</source>
        <translation>Selecione o valor do odômetro desejado!</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 100.000 km):</source>
        <translation>Odômetro (Máx. 100.000 km):</translation>
    </message>
    <message>
        <source>Odômetro (Máx. 999.999,9 km):</source>
        <translation>Odômetro (Máx. 999.999,9 km):</translation>
    </message>
    <message>
        <source>Valor de odômetro inválido.</source>
        <translation>Valor de odômetro inválido.</translation>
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
        <translation>Texto Livre</translation>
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
        <translation>Início de operação</translation>
    </message>
    <message>
        <source>Sequência macro:</source>
        <translation>Sequência macro:</translation>
    </message>
    <message>
        <source>Grupo alvo:</source>
        <translation>Grupo alvo:</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Manter sequenciamento atual</source>
        <translation>Manter sequenciamento atual</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Caracteres: </source>
        <translation>Caracteres: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja finalizar operação?</source>
        <translation>Tem certeza que deseja finalizar operação?</translation>
    </message>
    <message>
        <source>Para Início de Operação é necessário embarcar motorista.</source>
        <translation>Para Início de Operação é necessário embarcar motorista.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja iniciar operação?</source>
        <translation>Tem certeza que deseja iniciar operação?</translation>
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
        <translation> - Envio de comando</translation>
    </message>
    <message>
        <source>Todas as câmeras</source>
        <translation>Todas as câmeras</translation>
    </message>
    <message>
        <source>Câmera %1</source>
        <translation>Câmera %1</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desbloquear este veí­culo?</source>
        <translation>Tem certeza que deseja desbloquear este veí­culo?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja bloquear este veí­culo?

</source>
        <translation>Tem certeza que deseja bloquear este veí­culo?

</translation>
    </message>
    <message>
        <source>Iní­cio</source>
        <translation>Iní­cio</translation>
    </message>
    <message>
        <source>Selecione o valor do horí­metro desejado!</source>
        <translation>Selecione o valor do horí­metro desejado!</translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </source>
        <translation>Deseja mesmo resetar o alarme limpando o perfil de segurança para o veí­culo </translation>
    </message>
    <message>
        <source>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </source>
        <translation>Deseja mesmo resetar o alarme mantendo o perfil de segurança para o veí­culo </translation>
    </message>
    <message>
        <source>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: </source>
        <translation>Tem certeza que deseja atribuir pânico teste para este veí­culo(Placa: </translation>
    </message>
    <message>
        <source>Tem certeza que deseja inibir sensor tampa combustí­vel?</source>
        <translation>Tem certeza que deseja inibir sensor tampa combustí­vel?</translation>
    </message>
    <message>
        <source>Tem certeza que deseja desinibir tampa combustí­vel?</source>
        <translation>Tem certeza que deseja desinibir tampa combustí­vel?</translation>
    </message>
    <message>
        <source>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (haltvolter)!</source>
        <translation>Não é possí­vel enviar um comando de bloqueio para um veí­culo em movimento com bloqueio do tipo seco (haltvolter)!</translation>
    </message>
    <message>
        <source>Horímetro (minutos):</source>
        <translation>Horímetro (minutos):</translation>
    </message>
</context>
<context>
    <name>tcpClient</name>
    <message>
        <source>Restrição</source>
        <translation>Restrição</translation>
    </message>
    <message>
        <source>Permissão negada!</source>
        <translation>Permissão negada!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>A requisição é grande demais para ser enviada ao servidor e foi cancelada.</source>
        <translation>A requisição é grande demais para ser enviada ao servidor e foi cancelada.</translation>
    </message>
    <message>
        <source>Resposta inesperada do servidor</source>
        <translation>Resposta inesperada do servidor</translation>
    </message>
    <message>
        <source>Ocorreu uma resposta inesperada do servidor ao executar o comando: </source>
        <translation>Ocorreu uma resposta inesperada do servidor ao executar o comando: </translation>
    </message>
    <message>
        <source>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</source>
        <translation>Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.</translation>
    </message>
    <message>
        <source>Conexão encerrada pelo servidor.</source>
        <translation>Conexão encerrada pelo servidor.</translation>
    </message>
    <message>
        <source>Servidor não encontrado. Por favor verifique o servidor e a porta.</source>
        <translation>Servidor não encontrado. Por favor verifique o servidor e a porta.</translation>
    </message>
    <message>
        <source>O seguinte erro ocorreu: %1.</source>
        <translation>O seguinte erro ocorreu: %1.</translation>
    </message>
    <message>
        <source>Resposta não pedida do servidor</source>
        <translation>Resposta não pedida do servidor</translation>
    </message>
    <message>
        <source>Uma resposta que esta conexão não pediu foi descartada: </source>
        <translation>Uma resposta que esta conexão não pediu foi descartada: </translation>
    </message>
    <message>
        <source>Uma recusa que esta conexão não pediu foi descartada: </source>
        <translation>Uma recusa que esta conexão não pediu foi descartada: </translation>
    </message>
    <message>
        <source>bilhete %1</source>
        <translation>bilhete %1</translation>
    </message>
    <message>
        <source>Sem conexão</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Não há conexão com o servidor: o pedido não foi enviado.</source>
        <translation>Não há conexão com o servidor: o pedido não foi enviado.</translation>
    </message>
    <message>
        <source>Evento do servidor recusado</source>
        <translation>Evento do servidor recusado</translation>
    </message>
    <message>
        <source>Um evento do servidor não pôde ser lido e foi recusado: </source>
        <translation>Um evento do servidor não pôde ser lido e foi recusado: </translation>
    </message>
    <message>
        <source>o servidor não aceitou a conexão em %1 s</source>
        <translation>o servidor não aceitou a conexão em %1 s</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: uma resposta do servidor parou no meio e o resto não chegou em %1 segundos.</source>
        <translation>O programa encerrou a conexão: uma resposta do servidor parou no meio e o resto não chegou em %1 segundos.</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: o servidor enviou dados que não seguem o protocolo.</source>
        <translation>O programa encerrou a conexão: o servidor enviou dados que não seguem o protocolo.</translation>
    </message>
    <message>
        <source>O programa encerrou a conexão: um evento do servidor parou no meio e o resto não chegou em %1 segundos.</source>
        <translation>O programa encerrou a conexão: um evento do servidor parou no meio e o resto não chegou em %1 segundos.</translation>
    </message>
    <message>
        <source>Resposta ilegível do servidor</source>
        <translation>Resposta ilegível do servidor</translation>
    </message>
    <message>
        <source>A resposta do servidor a este comando não pôde ser lida: </source>
        <translation>A resposta do servidor a este comando não pôde ser lida: </translation>
    </message>
    <message>
        <source>Falha na conexão</source>
        <translation>Falha na conexão</translation>
    </message>
</context>
<context>
    <name>textoMacroTd50</name>
    <message>
        <source>A macro não pode ficar sem título!</source>
        <translation>A macro não pode ficar sem título!</translation>
    </message>
    <message>
        <source>O tamanho máximo da macro deve ser de </source>
        <translation>O tamanho máximo da macro deve ser de </translation>
    </message>
    <message>
        <source> caracteres. Esta macro está com </source>
        <translation> caracteres. Esta macro está com </translation>
    </message>
    <message>
        <source> caracteres.</source>
        <translation> caracteres.</translation>
    </message>
    <message>
        <source>A macro não pode ficar em branco!</source>
        <translation>A macro não pode ficar em branco!</translation>
    </message>
    <message>
        <source>Número máximo de linhas igual a: </source>
        <translation>Número máximo de linhas igual a: </translation>
    </message>
    <message>
        <source>A linha </source>
        <translation>A linha </translation>
    </message>
    <message>
        <source> excede o número de colunas. Máximo de: </source>
        <translation> excede o número de colunas. Máximo de: </translation>
    </message>
    <message>
        <source>Campo mal formado na linha </source>
        <translation>Campo mal formado na linha </translation>
    </message>
    <message>
        <source>. Faltando caracter ']' </source>
        <translation>. Faltando caracter ']' </translation>
    </message>
    <message>
        <source>Campo checagem mal formado na linha </source>
        <translation>Campo checagem mal formado na linha </translation>
    </message>
    <message>
        <source>Campo seleção mal formado na linha </source>
        <translation>Campo seleção mal formado na linha </translation>
    </message>
    <message>
        <source>Campo decimal deve ter vírgula.</source>
        <translation>Campo decimal deve ter vírgula.</translation>
    </message>
    <message>
        <source>Campo decimal inválido.</source>
        <translation>Campo decimal inválido.</translation>
    </message>
    <message>
        <source>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.</source>
        <translation>Campo decimal inválido, ele comporta no máximo 31 caracteres antes da vírgula, e 7 depois.</translation>
    </message>
    <message>
        <source>Nome inválido!</source>
        <translation>Nome inválido!</translation>
    </message>
</context>
<context>
    <name>veuCarregamento</name>
    <message>
        <source>Carregando...</source>
        <translation>Carregando...</translation>
    </message>
</context>
</TS>