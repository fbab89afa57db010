#include "core/tipospedido.h"

namespace tiposPedido {
namespace {

// From the request names of the connection (get..., carregar..., listar... and the reads are
// loads; set..., ins..., excluir..., embarcar... and the terminals' commands are changes) and,
// for a code sent under a name built at run time, from its line of the command catalogue.
constexpr linha kPedidos[] = {
    {1, alteracao},  // login
    {2, alteracao},  // bloquear
    {3, alteracao},  // desbloquear
    {4, carga},  // Comando de clientes
    {5, carga},  // getVeiculos
    {6, carga},  // getLastVeiculos
    {7, carga},  // last
    {8, carga},  // getAtuadores
    {9, alteracao},  // setAtuadores
    {10, alteracao},  // pausarGprs
    {11, alteracao},  // textoLivreTeclado
    {12, alteracao},  // tempoEnvioPosicoes
    {13, alteracao},  // Comando mascaramento de entradas
    {14, alteracao},  // Comando mascaramento de saídas
    {15, carga},  // relatorioPosicoes
    {16, alteracao},  // Comando de rastreamento
    {17, alteracao},  // Comando de inserir alerta
    {18, alteracao},  // excluirEvento
    {19, alteracao},  // Comando de atualizar alerta
    {20, alteracao},  // Comando de associar alerta a veículos
    {21, carga},  // getEventosEntidade
    {22, carga},  // getAssociacaoEventoVeiculo
    {23, alteracao},  // Comando de inserção de rota
    {24, alteracao},  // Comando de atualizar rota
    {25, alteracao},  // excluirRota
    {26, carga},  // getRotas
    {27, carga},  // getPontosRota
    {28, carga},  // Comando de solicitação de veículos na rota
    {29, alteracao},  // Comando de inserir rota veículo
    {30, alteracao},  // Comando de duplicar rota
    {31, carga},  // Comando de obter pontos para rota
    {32, alteracao},  // inserirArea
    {33, alteracao},  // atualizarArea
    {34, alteracao},  // excluirArea
    {36, carga},  // getPontosArea
    {37, alteracao},  // atualizarOcorrencias
    {38, alteracao},  // inserirPontoReferencia
    {39, alteracao},  // atualizarPontoReferencia
    {40, alteracao},  // excluirPontoReferencia
    {41, carga},  // getPontosReferencia
    {42, carga},  // getOcorrenciasPendentes
    {44, alteracao},  // Comando de inserir grupo de pontos
    {45, alteracao},  // excluirGrupo
    {46, carga},  // getGrupo
    {47, carga},  // getPontosGrupo
    {48, alteracao},  // embarcarGrupo
    {49, alteracao},  // desembarcarGrupo
    {50, alteracao},  // iniOperacao
    {51, alteracao},  // fimOperacao
    {52, alteracao},  // Comando de inserir layout de teclado TD40
    {53, alteracao},  // excluirLayoutTeclado
    {54, carga},  // getLayoutTeclado
    {55, carga},  // getDetalhesLayoutTeclado
    {56, alteracao},  // embarcarLayoutTeclado
    {57, alteracao},  // Comando de inserir nota
    {58, carga},  // getNotas
    {59, alteracao},  // inserirLogin
    {60, alteracao},  // alterarSenha
    {61, alteracao},  // excluirLogin
    {62, carga},  // getLogins
    {63, carga},  // Comando de solicitação de detalhes do login
    {64, carga},  // getLayoutAtual
    {65, carga},  // Comando de solicitação de últimos comandos
    {66, alteracao},  // atualizarLogin
    {67, alteracao},  // associarLoginVeiculos
    {68, carga},  // getAssociacaoLoginVeiculo
    {69, carga},  // Comando de solicitação de comandos cancelados
    {70, alteracao},  // cancelarComando
    {71, carga},  // getComandosPendentes
    {72, alteracao},  // tempoParado
    {73, alteracao},  // tempoParadoDel
    {74, alteracao},  // velMax
    {75, alteracao},  // velMaxDel
    {76, alteracao},  // atiAnaliseRef
    {77, alteracao},  // desAnaliseRef
    {78, carga},  // relatorioMensagens
    {79, carga},  // getMensagensTD40
    {80, carga},  // relatorioOperacao
    {81, carga},  // relatorioLoginOnline
    {82, carga},  // getGrupoAtual
    {83, carga},  // Comando de solicitação de relatórios (1)
    {84, carga},  // Comando de solicitação de relatório (1)
    {85, carga},  // Comando de solicitação de report
    {86, alteracao},  // insAcaoEmbarcada
    {87, alteracao},  // excluirAcaoEmbarcada
    {88, carga},  // getAcaoEmbarcada
    {89, carga},  // getDetalhesAcaoEmbarcada
    {90, carga},  // getAcaoEmbarcadaAtual
    {91, alteracao},  // desembarcarAcaoEmbarcada
    {92, alteracao},  // embarcarAcaoEmbarcada
    {93, carga},  // Comando de contra-senha TD40
    {94, alteracao},  // Comando de limpar GPS
    {95, alteracao},  // Comando de inverter saída
    {96, alteracao},  // Comando de transmitir com ignição desligada
    {97, alteracao},  // insLayoutMacro
    {98, alteracao},  // excluirLayoutMacro
    {99, carga},  // getLayoutMacro
    {100, carga},  // getDetalhesLayoutMacro
    {101, alteracao},  // embarcarLayoutMacro
    {102, alteracao},  // enviarFormularioTMCD
    {103, carga},  // getLayoutTMCDAtual
    {104, alteracao},  // desembarcarLayoutMacro
    {105, carga},  // Comando de solicitação de imagem do mapa
    {106, carga},  // getMapaEndereco
    {107, alteracao},  // setSensorInibicao
    {109, alteracao},  // setTempoReportSatelital
    {110, alteracao},  // Comando de inserção de rota
    {111, alteracao},  // manipularGrupoPontoAlvo
    {112, detalhe},  // getPontoReferencia
    {113, carga},  // getMensagensTMCD
    {114, alteracao},  // inserirInformacao
    {115, alteracao},  // insLayoutAvl
    {116, alteracao},  // delLayoutAvl
    {117, carga},  // getLayoutAvl
    {118, carga},  // getDetalheLayoutAvl
    {119, alteracao},  // embarcarLayoutAvl
    {120, alteracao},  // desembarcarLayoutAvl
    {121, carga},  // getLayoutAtualAvl
    {122, alteracao},  // enviarFormularioAvl
    {123, carga},  // getRelatorios2
    {124, carga},  // Comando de solicitação de relatório
    {125, carga},  // getConfTempoExp
    {126, alteracao},  // setConfTempoExp
    {127, alteracao},  // inserirGrupoComando
    {128, alteracao},  // excluirGrupoComando
    {129, carga},  // getGrupoComando
    {130, alteracao},  // aplicarGrupoComando
    {131, carga},  // getDispositivosInibidos
    {132, alteracao},  // insMacroTd50
    {133, alteracao},  // delMacroTd50
    {134, carga},  // Solicitação de lista de macro TD50
    {135, carga},  // getDetalheMacroTd50
    {136, alteracao},  // insLayoutTd50
    {137, alteracao},  // delLayoutTd50
    {138, carga},  // getLayoutTd50
    {139, carga},  // getDetalheLayoutTd50
    {140, alteracao},  // embarcarLayoutTd50
    {141, alteracao},  // desembarcarLayoutTd50
    {142, carga},  // getLayoutAtualTd50
    {143, alteracao},  // enviarFormularioMacroTd50
    {144, carga},  // getUltimaImagem
    {145, alteracao},  // requisitarImagem
    {146, alteracao},  // senhaOffline
    {147, alteracao},  // Inserir alerta AVD
    {148, alteracao},  // excluirEventoMTC600
    {149, alteracao},  // Atualizar alerta AVD
    {150, alteracao},  // Associar alerta AVD
    {151, carga},  // getEventosEntidadeMTC600
    {152, carga},  // getAssociacaoEventoVeiculoMTC600
    {153, carga},  // getMensagensTD50
    {154, alteracao},  // tempoEnvioPosicoesIgnDesligada
    {155, alteracao},  // tempoEnvioPosicoesPanico
    {156, alteracao},  // setHorimetro
    {157, alteracao},  // setHodometro
    {158, alteracao},  // bloquearGradual
    {159, alteracao},  // fusoHorarioTD50
    {163, carga},  // getListaPosImagem
    {165, carga},  // getMacroTd50Atual
    {166, alteracao},  // insAcaoEmbarcadaMTC600
    {167, alteracao},  // excluirAcaoEmbarcadaMTC600
    {168, carga},  // getAcaoEmbarcadaMTC600
    {169, carga},  // getAcaoEmbarcadaDetalheMTC600
    {170, carga},  // getAcaoEmbarcadaAtualMTC600
    {171, alteracao},  // desembarcarLayoutAcaoEmbarcadaMTC600
    {172, alteracao},  // embarcarLayoutAcaoEmbarcadaMTC600
    {173, alteracao},  // insLayoutAcaoEmbarcadaMTC600
    {174, alteracao},  // excluirLayoutAcaoEmbarcadaMTC600
    {175, carga},  // getLayoutAcaoEmbarcadaMTC600
    {176, carga},  // getLayoutAcaoEmbarcadaAtualMTC600
    {177, carga},  // getLayoutAcaoEmbarcadaDetalheMTC600
    {178, carga},  // getFiltrosMotorista
    {180, alteracao},  // associarMotoristasVeiculo
    {181, alteracao},  // desassociarMotoristasVeiculo
    {182, carga},  // getConfigGrupoPonto
    {183, alteracao},  // insConfigGrupoPonto
    {184, carga},  // getLayoutsGrupoPonto
    {185, alteracao},  // insLayoutGrupoPonto
    {186, carga},  // getDetalheLayoutGrupoPonto
    {187, alteracao},  // embarcarLayoutGrupoPonto
    {188, alteracao},  // desembarcarLayoutGrupoPonto
    {189, alteracao},  // excluirLayoutGrupoPonto
    {190, carga},  // getAreasAvd
    {191, alteracao},  // inserirAtualizarAreaAvd
    {192, alteracao},  // excluirAreaAvd
    {193, carga},  // getGrupoAreasAvd
    {194, alteracao},  // inserirGrupoAreasAvd
    {195, carga},  // getAreasAvdGrupo
    {196, alteracao},  // excluirGrupoAreasAvd
    {197, alteracao},  // embarcarGrupoAreasAvd
    {198, alteracao},  // desembarcarGrupoAreasAVD
    {200, carga},  // getContraSenhaMTC600
    {201, carga},  // Comando de decodificar senha
    {205, alteracao},  // excluirCadastroMotorista
    {206, carga},  // getFiliais
    {207, carga},  // getGrupoMotoristas
    {208, alteracao},  // setVelocidadeMaximaAvd
    {209, alteracao},  // setTempoVelocidadeMaximaAvd
    {210, carga},  // getMensagemAudioAvd
    {211, alteracao},  // setVelocidadeMinimaAvd
    {212, alteracao},  // setTempoVelocidadeMinimaAvd
    {213, alteracao},  // disparoAudioAvd
    {214, alteracao},  // setModoSeguroEntradas
    {215, alteracao},  // setModoSeguroSaidas
    {216, carga},  // exibirSenhaMotorista
    {217, carga},  // getMotorista
    {218, carga},  // getLayoutGruposPontoAtual
    {219, carga},  // getPontosReferenciaEmbarcadosAvd
    {220, alteracao},  // uploadSequenciaMacroTd50
    {221, alteracao},  // embarcarSequenciaPontosAvd
    {222, carga},  // getMotoristasEmbarcados
    {223, alteracao},  // resetarEstadoAlarme
    {224, alteracao},  // undoEstadoAlarme
    {225, alteracao},  // setarSenhaCoacao
    {226, carga},  // getConfigGrupoAreasAvd
    {227, alteracao},  // insConfigGrupoAreasAvd
    {228, carga},  // getLayoutsGrupoAreasAvd
    {229, carga},  // getDetalheLayoutGrupoAreasAvd
    {230, alteracao},  // excluirLayoutGrupoAreasAvd
    {231, alteracao},  // insLayoutGrupoAreasAvd
    {232, alteracao},  // embarcarLayoutGrupoAreasAvd
    {233, alteracao},  // desembarcarLayoutGrupoAreasAvd
    {235, alteracao},  // embarcarGrupoPontosMulti
    {236, alteracao},  // desembarcarGrupoPontosMulti
    {257, carga},  // getVeiculosGerenciadora
    {258, semResposta},  // logDesconexao (the service does not answer it)
    {259, alteracao},  // setPermissaoEspecial
    {260, alteracao},  // inserirPontoRefEvento
    {261, carga},  // getSequenciaMacroTd50
    {262, carga},  // getDetalheSequenciaMacroTd50
    {263, alteracao},  // excluirSequenciaMacroTd50
    {264, alteracao},  // embarcarSequenciaMacroTd50
    {265, alteracao},  // desembarcarSequenciaMacroTd50
    {266, alteracao},  // trocarRotaVeiculoOperacao
    {267, alteracao},  // atualizarRota2
    {268, alteracao},  // inserirRota2
    {269, alteracao},  // iniOperacaoSequenciamentoMacroTd50
    {271, semResposta},  // registraLogout (the service does not answer it)
    {274, alteracao},  // configurarCorIconeVeiculos
    {275, alteracao},  // Comando de inserir alerta RVS
    {276, alteracao},  // Comando de excluir alerta RVS
    {277, alteracao},  // Comando de atualizar alerta RVS
    {278, alteracao},  // Comando de associar alerta a veículos RVS
    {279, carga},  // getEventosEntidadeRvs
    {280, carga},  // getAssociacaoEventoVeiculoRvs
    {281, alteracao},  // Comando de inserir alerta Motos
    {282, alteracao},  // Comando de excluir alerta Motos
    {283, alteracao},  // Comando de atualizar alerta Motos
    {284, alteracao},  // Comando de associar alerta a veículos Motos
    {285, carga},  // getEventosEntidadeMotos
    {286, carga},  // getAssociacaoEventoVeiculoMotos
    {314, alteracao},  // inserirAtualizarMotorista
    {315, carga},  // getDetalheMotorista
    {316, carga},  // getListaMotoristas
    {317, carga},  // getMotoristas
    {319, carga},  // getSenhaMotoPadrao
    {324, alteracao},  // Comando de inserir alertas Rondavelia
    {325, alteracao},  // Comando de excluir alertas Rondavelia
    {326, alteracao},  // Comando de atualizar alertas Rondavelia
    {327, alteracao},  // Comando de associação de alertas Rondavelia
    {328, carga},  // getEventosEntidadeRondavelia
    {329, carga},  // getAssociacaoEventoVeiculoRondavelia
    {330, alteracao},  // Comando de inserir alertas Mirabeck Light
    {331, alteracao},  // Comando de excluir alertas Mirabeck Light
    {332, alteracao},  // Comando de atualizar alertas Mirabeck Light
    {333, alteracao},  // Comando de associação de alertas Mirabeck Light
    {334, carga},  // getEventosEntidadeMirabeckLight
    {335, carga},  // getAssociacaoEventoVeiculoMirabeckLight
    {336, alteracao},  // atuPanicoTeste
    {337, alteracao},  // insPanicoTeste
    {338, carga},  // isLoginGerenciadora
    {339, alteracao},  // Comando de inserir alertas Tavrin Caminhoneiro
    {340, alteracao},  // Comando de excluir alertas Tavrin Caminhoneiro
    {341, alteracao},  // Comando de atualizar alertas Tavrin Caminhoneiro
    {342, alteracao},  // Comando de associação de alertas Tavrin Caminhoneiro
    {343, carga},  // getEventosEntidadeTavrinCaminhoneiro
    {344, carga},  // getAssociacaoEventoVeiculoTavrinCaminhoneiro
    {345, carga},  // getAutorizacaoChat
    {346, carga},  // listVeiculosPanicoTeste
    {347, carga},  // getGruposFeriados
    {348, carga},  // getFeriados
    {349, alteracao},  // insereAtualizaGrupoFeriado
    {350, carga},  // getRelatoriosTDgerados
    {352, alteracao},  // atualizarTecladoTMS3
    {353, carga},  // getLayoutTMS3
    {354, carga},  // getDetalhesLayoutTMS3
    {355, alteracao},  // excluirLayoutTecladoTMS3
    {356, carga},  // buscarVeiculosEmbarcadosTMS3
    {357, alteracao},  // embarcarTecladoTMS3
    {358, alteracao},  // desembarcarLayoutTMS3
    {359, alteracao},  // fusoHorarioTMS3
    {360, carga},  // Comando de decodificar senha TMS3
    {361, carga},  // getLayoutAtualTMS3
    {362, carga},  // getTiposTempoDirecao
    {363, carga},  // getMacroTd50
    {364, alteracao},  // setTipoTempoDirecaoMacroTd50
    {366, alteracao},  // Comando de inserir ou atualizar agendamento de relatório
    {367, carga},  // getRotinasAgendadas
    {368, carga},  // getClientes
    {369, carga},  // Comando de decodificar senha TAVMDT
    {370, carga},  // Comando de gerar contra-senha TAVMDT
    {371, carga},  // getLoginsRestricao
    {372, carga},  // getPerfilRestricao
    {373, carga},  // getIpsRestricao
    {374, alteracao},  // insertUpdatePerfilRestracaoIP
    {375, alteracao},  // setLoginsRestricao
    {376, alteracao},  // removePerfilRestricao
    {377, carga},  // getNotificacaoTavrin
    {378, alteracao},  // iuGrupoRotograma: a group saved
    {379, alteracao},  // iuGrupoRotograma: a group deleted
    {382, alteracao},  // Embarque de Layout de Rotograma Falado enviado
    {383, alteracao},  // Desembarque de Layout de Rotograma Falado enviado
    {384, alteracao},  // concluirNotificacoes
    {385, carga},  // getNotificacaoTavrinNaoConcluidas
    {386, detalhe},  // getMapaImagem (the picture beside a map's or a decode's place)
    {387, alteracao},  // inserirGrupoVeiculos
    {388, carga},  // carregarGrupoVeiculos
    {389, carga},  // carregarVeiculosGruposVeiculos
    {390, alteracao},  // associarVeiculosGruposVeiculos
    {391, carga},  // carregarVeiculosGruposVeiculosSelecionados
    {392, alteracao},  // excluirGrupoVeiculos
    {393, carga},  // checkLoginsAntesDeExcluir
    {394, carga},  // getInfoSemParametro: the route guide's layouts
    {395, carga},  // getInfoSemParametro: the route guide's groups
    {396, alteracao},  // setAcoesRotograma
    {397, alteracao},  // iuLayoutRotograma: a layout saved
    {398, alteracao},  // iuLayoutRotograma: a layout deleted
    {399, carga},  // getInfoSemParametro: the route guide's messages
    {400, alteracao},  // atualizarGrupoVeiculos
    {401, carga},  // carregarGrupoVeiculosLogin
    {402, carga},  // carregarGrupoVeiculosSelecionadosLogin
    {403, alteracao},  // associarGruposVeiculosLogin
    {404, carga},  // carregarFilhosGruposVeiculos
    {405, carga},  // getOcoPendVeiooid
    {410, carga},  // getAreas
    {411, carga},  // getAreaCircular
    {412, alteracao},  // excluirAreaCircular
    {413, carga},  // autenticacaoAreaOnline
    {414, carga},  // getInfoSemParametro: the route guide's points and areas
    {415, alteracao},  // associarPontoAreaGrupoRotograma
    {416, alteracao},  // inserirAtualizarAreaComDescricao
    {417, alteracao},  // inserirAtualizarAreaCircular
    {418, alteracao},  // insereRegraTempoDirecao
    {420, carga},  // getTempoDirecaoRegras
    {421, carga},  // getListaIdiomas
    {422, carga},  // getUserConfigs
    {423, alteracao},  // setUserConfigs
    {424, alteracao},  // pausaAutomatica
    {425, carga},  // carregarJustificativas
    {426, alteracao},  // atualizaJustificativas
    {427, alteracao},  // apagaJustificativas
    {428, carga},  // buscaMacroAjusteTempoDirecao
    {429, alteracao},  // atualizaMacroAjuste
    {430, alteracao},  // excluirMacroAjuste
    {431, carga},  // Comando de decodificar senha MSC830
    {432, carga},  // Comando de gerar contra-senha MSC830
    {433, carga},  // getJustificativasAusencia
    {434, alteracao},  // salvarEditarExcluirAusencia
    {435, carga},  // getAusencias
    {436, alteracao},  // alteraRegraTempoDirecao
    {437, alteracao},  // salvarEditarGrupoMotorista
    {438, alteracao},  // excluirGrupoMotorista
    {439, carga},  // getMotoristaGrupo
    {440, carga},  // getDadosMotoristas
    {441, alteracao},  // setGrupoMotorista
    {442, carga},  // getTDRegras
    {443, carga},  // carregarGrupoVeiculosRegra1
    {444, carga},  // carregarGrupoVeiculosRegra2
    {445, alteracao},  // insertGrupoRegra
    {446, carga},  // carregaFrases
    {447, alteracao},  // atualizaFrases
    {448, alteracao},  // apagaFrases
    {449, alteracao},  // enviarRastreabilidade
    {450, carga},  // getContexto
    {451, alteracao},  // logDtDownload
    {452, carga},  // getAreaSetas
    {453, alteracao},  // inserirAtualizarSeta
    {454, carga},  // getRotogramaEmbarque
    {455, carga},  // autenticacaoAreaSetas
    {457, carga},  // getAreaMinima
    {458, alteracao},  // blockLayoutTD50
    {459, carga},  // getLayoutRotograma
    {460, carga},  // getRotasEmbarcadas
    {461, alteracao},  // delRotasEmbarcadas
    {462, alteracao},  // setRotasEmbarcadas
    {463, alteracao},  // embarcarRota
    {464, alteracao},  // desembarcarRota
    {465, alteracao},  // alteraRegraTempoDirecaoAtiva
    {466, carga},  // getTokenVideoOcorrencia
};

}  // namespace

tipo de(int codigo)
{
    for (const linha& l : kPedidos)
        if (l.codigo == codigo)
            return l.t;
    return alteracao;
}

bool seguraJanela(int codigo)
{
    const tipo t = de(codigo);
    return t != semResposta && t != detalhe;
}

bool conhece(int codigo)
{
    for (const linha& l : kPedidos)
        if (l.codigo == codigo)
            return true;
    return false;
}

QVector<int> codigos()
{
    QVector<int> r;
    for (const linha& l : kPedidos)
        r << l.codigo;
    return r;
}

}  // namespace tiposPedido
