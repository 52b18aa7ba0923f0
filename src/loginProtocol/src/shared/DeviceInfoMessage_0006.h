#ifndef INCLUDED_DeviceInfoMessage_0006_H
#define INCLUDED_DeviceInfoMessage_0006_H

#include "shared/LoginRecords.h"
#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <string>
#include <vector>

class MessageReader;

// Describes the device once its version was accepted. Every text travels scrambled.
class DeviceInfoMessage_0006 : public MessageBase
{
	MESSAGE_TYPE("DeviceInfoMessage_0006")

public:
	struct Data
	{
		// 0 while the installation has none.
		int32 installId = 0;
		// "iid:%d" with the install id when there is one, otherwise the device id kept by the client.
		std::string deviceId;
		std::string deviceModel;
		std::string systemVersion;
		std::string applicationVersion;
		std::string countryCode;
		std::string languageCode;
		// The remote-notification device token as text; empty until the platform delivered one.
		std::string pushToken;
		std::string source;
		std::vector<DeviceIdentifier> identifiers;

		bool operator==(Data const & rhs) const = default;
	};

	explicit DeviceInfoMessage_0006(Data const & data);
	explicit DeviceInfoMessage_0006(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	Data const & getData() const { return m_data; }

private:
	Data m_data;
};

#endif
