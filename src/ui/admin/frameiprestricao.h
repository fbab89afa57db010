#pragma once
// One allowed IPv4 address of an IP-restriction profile: "IP:", the address, "+" and "-".
// Only four decimal octets without leading zeros pass, the first and last from 1 to 255.
#include <QFrame>

class QLineEdit;
class QPushButton;

class FrameIpRestricao : public QFrame
{
    Q_OBJECT
public:
    explicit FrameIpRestricao(QWidget* parent);
    bool ipValido() const;
    QLineEdit* campo() const { return m_ip; }
    QPushButton* botaoMais() const { return m_mais; }
    static bool enderecoValido(const QString& texto);

signals:
    void removerIpRestricao(QWidget* w);

public slots:
    void btnRemClicked();

private:
    QLineEdit* m_ip;
    QPushButton* m_mais;
    QPushButton* m_menos;
};
