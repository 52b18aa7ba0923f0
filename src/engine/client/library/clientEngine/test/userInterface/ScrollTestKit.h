#ifndef INCLUDED_ScrollTestKit_H
#define INCLUDED_ScrollTestKit_H

#include "shared/core/ClientEngineConfig.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/ClientEngineConfigFiles.h"

#include <memory>
#include <string>

// What the tests of the scrolling controls share.
namespace ScrollTestKit
{
	// Reads a shared configuration file that holds the settle time, as a patch would.
	inline void setScrollSettleTime(float const seconds)
	{
		ClientEngineConfigFiles::Shared values;
		values.scrollSettleTime = seconds;
		std::string const bytes = ClientEngineConfigFiles::shared(values).toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(ClientEngineConfig::cms_sharedFileName, bytes.data(), static_cast<int32>(bytes.size()));
		ClientEngineConfig::readShared(*reader);
	}
}

#endif
