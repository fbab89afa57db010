#pragma once
// The settings dialog. Not built yet: it keeps the copies of the values the persisted settings
// hand it, and declares the signals the main window listens to.
#include <QTime>

#include "ui/main/janelapendente.h"

class QApplication;
class frmMain;

class frmConfig : public janelaPendente
{
    Q_OBJECT
public:
    frmConfig(QWidget* parent, cliConf* conf, QApplication* app, frmMain* janMain,
              const QString& versao)
        : janelaPendente(parent, conf) { Q_UNUSED(app) Q_UNUSED(janMain) Q_UNUSED(versao) }

    bool getResetarConfiguracoes() const { return m_resetar; }
    void setResetarConfiguracoes(bool b) { m_resetar = b; }
    void setCorOcorrencia(const uint32_t& c) { m_corOcorrencia = c; }
    uint32_t getCorOcorrencia() const { return m_corOcorrencia; }
    void setCorSemSinal(const uint32_t& c) { m_corSemSinal = c; }
    uint32_t getCorSemSinal() const { return m_corSemSinal; }
    void setTempoAnaliseSemSinal(int v) { m_tempoAnaliseSemSinal = v; }
    void setNumOcorrencias(int v) { m_numOcorrencias = v; }
    void setHorasOcorrencias(int v) { m_horasOcorrencias = v; }
    void setOrdemBuscaOcorrencia(int v) { m_ordemBuscaOcorrencia = v; }
    void setAjustarColunas(const bool& b) { m_ajustarColunas = b; }
    bool getAjustarColunas() const { return m_ajustarColunas; }
    void setAjustarLinhas(const bool& b) { m_ajustarLinhas = b; }
    bool getAjustarLinhas() const { return m_ajustarLinhas; }
    void setTempoUpdateGoogle(const QTime& t) { m_tempoUpdateGoogle = t; }
    QTime getTempoUpdateGoogle() const { return m_tempoUpdateGoogle; }
    void setKeepAlive(bool b) { m_keepAlive = b; }
    bool getKeepAlive() const { return m_keepAlive; }
    void setEnviarLogConexao(const bool& b) { m_enviarLogConexao = b; }
    bool getEnviarLogConexao() const { return m_enviarLogConexao; }

public slots:
    void setEstilo(const QString& estilo) { m_estilo = estilo; }
    void setLookAndFeel(uint16_t lf) { m_lookAndFeel = lf; }
    void configurarLookAndFeel(uint16_t lf) { Q_UNUSED(lf) }
    void tratarLookAndFeel(uint16_t lf) { Q_UNUSED(lf) }
    void logon() { m_logado = true; }
    void logoff() { m_logado = false; }

signals:
    void signalExibirEscolhaReiniciarNelviIdioma(char origem);
    void signalProxyAlterado();
    void signalEnviarUserConfigs();
    void keepCLicked(bool ativo);
    void ajustarTamColunas(bool ajustar);
    void ajustarTamLinhas(bool ajustar);
    void repintarTabela();

private:
    bool m_resetar = false;
    bool m_logado = false;
    QString m_estilo;
    uint32_t m_corOcorrencia = 16777152;
    uint32_t m_corSemSinal = 16711680;
    int m_tempoAnaliseSemSinal = 30;
    int m_numOcorrencias = 10;
    int m_horasOcorrencias = 6;
    int m_ordemBuscaOcorrencia = 0;
    bool m_ajustarColunas = false;
    bool m_ajustarLinhas = false;
    QTime m_tempoUpdateGoogle;
    bool m_keepAlive = false;
    bool m_enviarLogConexao = false;
    uint16_t m_lookAndFeel = 1;
};
