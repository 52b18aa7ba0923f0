#ifndef INCLUDED_ClientEngineConfigFiles_H
#define INCLUDED_ClientEngineConfigFiles_H

#include "shared/core/Types.h"
#include "testSupport/DataFileBuilder.h"

#include <string>

// The two files of the client engine configuration, laid out by hand from their forms "CECF":
//
//   kit.writeFile("system/client_engine_config_shared.xml", ClientEngineConfigFiles::shared().toXml());
namespace ClientEngineConfigFiles
{
	struct Shared
	{
		std::string dayHourFormat = "%dd %dh";
		std::string hourMinuteFormat = "%dh %dm";
		std::string minuteSecondFormat = "%dm %ds";
		std::string urlCommandPrefix = "url|";
		float sampleReplayInterval = 0.5f;
		float scrollSettleTime = 1.5f;
	};

	struct Platform
	{
		int32 uiReferenceWidth = 1136;
		int32 uiReferenceHeight = 640;
		float referenceDpi = 163.0f;
		float skeletalDetailRadius = 60.0f;
		float skeletalRadiusThreshold = 10.0f;
	};

	// Version "0001".
	DataFileBuilder shared(Shared const & values = Shared());
	// Versions "0002" to "0005"; "0003" and "0004" carry their ignored fields with the values given.
	DataFileBuilder platform(Platform const & values = Platform(), char const * version = "0002", int32 ignoredInteger = 0, int8 ignoredFlag = 0);
}

#endif
