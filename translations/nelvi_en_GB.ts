<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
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
    <name>frmMain</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
</TS>