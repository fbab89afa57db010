#pragma once
// Store records for tests: builders with a distinct value in every field, and every field as
// text, so a test compares whole records field by field.
#include <QString>
#include <QStringList>
#include <cstdint>

class dadosVeiculo;
class dadosVeiculo_posicao;

namespace registrosTeste {
dadosVeiculo veiculo(uint32_t veioid, const QString& placa, uint8_t modelo = 1,
                     uint8_t videovigilancia = 0, uint32_t clioid = 1);
dadosVeiculo_posicao posicao(uint32_t veioid,
                             const QString& data = QStringLiteral("2024-01-15 12:00:00"),
                             const QString& hodometro = QStringLiteral("12345"),
                             const QString& temperatura = QStringLiteral("-12"));
QStringList campos(const dadosVeiculo& v);
QStringList campos(const dadosVeiculo_posicao& p);
}  // namespace registrosTeste
