/*
 * Turns the server's client-version verdict into one of two game connection events and logs each
 * outcome as information.
 */
#include "shared/network/ClientVersionResponseMessageHandler_1_7_1.h"

#include "shared/message/MessageValidator.h"
#include "shared/core/ErrorReporter.h"
#include "shared/network/UserAuthConnection.h"

namespace ClientVersionResponseMessageHandler_1_7_1Namespace
{
	MessageValidatorTrue ms_validator;
}

ClientVersionResponseMessageHandler_1_7_1::ClientVersionResponseMessageHandler_1_7_1() :
	TypedMessageHandler<ClientVersionResponseMessage_1_7_1>("ClientVersionResponseMessageHandler_1_7_1", &ClientVersionResponseMessageHandler_1_7_1Namespace::ms_validator)
{
}

void ClientVersionResponseMessageHandler_1_7_1::handleMessage(NetworkConnection & connection, ClientVersionResponseMessage_1_7_1 const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	// Without a game connection nothing is logged or fired.
	if (!gameConnection)
		return;
	switch (message.getStatus())
	{
	case ClientVersionResponseMessage_1_7_1::cms_statusOk:
		REPORT_INFORMATION(("client version check: ok"));
		gameConnection->fire(UserAuthConnection::Events::clientVersionOk());
		break;
	case ClientVersionResponseMessage_1_7_1::cms_statusUpdateRequired:
		REPORT_INFORMATION(("client version check: update required"));
		gameConnection->fire(UserAuthConnection::Events::clientUpdateRequired());
		break;
	// Any status other than the two known ones is logged as an internal error and fires the
	// update-required event. Only cms_statusOk leads to the ok event.
	default:
		REPORT_INFORMATION(("client version check: internal error"));
		gameConnection->fire(UserAuthConnection::Events::clientUpdateRequired());
		break;
	}
}
