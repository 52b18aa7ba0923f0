#include "shared/network/UserAuthenticateSuccessMessageHandler.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/message/CodeVersion.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/GameConnectionServices.h"
#include "shared/network/UserAuthConnection.h"

#include <string>
#include <unordered_map>

namespace UserAuthenticateSuccessMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;

	char const * const cms_origin = "UserAuthenticateSuccess_0001";

	// A file as its first record found it.
	struct Measured
	{
		uint32 length = 0;
		uint32 crc = 0;
	};
}

UserAuthenticateSuccessMessageHandler::UserAuthenticateSuccessMessageHandler() :
	TypedMessageHandler<UserAuthenticateSuccessMessage_0001>("UserAuthenticateSuccessMessageHandler", &UserAuthenticateSuccessMessageHandlerNamespace::ms_validator)
{
}

void UserAuthenticateSuccessMessageHandler::handleMessage(NetworkConnection & connection, UserAuthenticateSuccessMessage_0001 const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	if (!gameConnection)
		return;

	ClientBridge::setLaunchReason(0);

	if (message.getCodeVersion() != CodeVersion::getCodeVersion())
	{
		gameConnection->fire(UserAuthConnection::Events::codeVersionMismatch(), message.getCodeVersion());
		return;
	}

	// Reading the switch clears it, so a forced patch happens once.
	if (GameConnectionServices::takeForcePatch() || !filesOnDiskMatch(message.getFiles()))
	{
		// The patch window fetches and writes what it is given: never a name that leaves the data directory.
		std::vector<AuthFileRecord> const files = getContainedFiles(message.getFiles());
		gameConnection->fire(UserAuthConnection::Events::fileDataMismatch(), files);
		return;
	}

	gameConnection->fire(UserAuthConnection::Events::setAuthAccountState(), message);
}

bool UserAuthenticateSuccessMessageHandler::filesOnDiskMatch(std::vector<AuthFileRecord> const & files)
{
	// The server's list may name one large file thousands of times: a file is measured on
	// its first record and the others are compared with that. A length that differs ends the
	// walk before any CRC is computed, so every file kept here has its CRC.
	std::unordered_map<std::string, UserAuthenticateSuccessMessageHandlerNamespace::Measured> measured;
	for (std::vector<AuthFileRecord>::const_reverse_iterator record = files.rbegin(); record != files.rend(); ++record)
	{
		if (!FileSystem::validateExternalName(record->fileName.getString(), UserAuthenticateSuccessMessageHandlerNamespace::cms_origin))
			continue;

		auto found = measured.find(record->fileName.getStdString());
		if (found == measured.end())
		{
			std::shared_ptr<File> const file = FileSystem::open(record->fileName, true, true, true);
			if (!file)
				return false;
			UserAuthenticateSuccessMessageHandlerNamespace::Measured entry;
			entry.length = static_cast<uint32>(file->getLength());
			entry.crc = entry.length == record->length ? file->getCrc() : 0;
			found = measured.emplace(record->fileName.getStdString(), entry).first;
		}
		if (found->second.length != record->length || found->second.crc != record->crc)
		{
			REPORT_INFORMATION(("filesOnDiskMatch %s failed the crc validation check", record->fileName.getString()));
			return false;
		}
	}
	return true;
}

std::vector<AuthFileRecord> UserAuthenticateSuccessMessageHandler::getContainedFiles(std::vector<AuthFileRecord> const & files)
{
	std::vector<AuthFileRecord> contained;
	contained.reserve(files.size());
	for (AuthFileRecord const & record : files)
	{
		if (FileSystem::isContainedName(record.fileName.getString()))
			contained.push_back(record);
	}
	return contained;
}
