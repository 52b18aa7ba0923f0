/*
 * Grades the zone connection's latency for the indicator: getBoolean places the latency against
 * the configuration's thresholds, getInteger reports it raw, and alter adds up the helper's age,
 * which gates the bad-connection flag.
 */
#include "shared/ui/NetworkUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"

#include "shared/core/CrcString.h"

namespace NetworkUiHelperNamespace
{
	CrcString const cs_latency("network|latency");
	CrcString const cs_latencyLow("network|latencyLow");
	CrcString const cs_latencyMedium("network|latencyMedium");
	CrcString const cs_latencyHigh("network|latencyHigh");
	CrcString const cs_badNetworkConnection("network|badNetworkConnection");

	// A new connection's first measurements never count as a bad connection.
	float const cs_badConnectionGraceSeconds = 5.0f;
}

using namespace NetworkUiHelperNamespace;

NetworkUiHelper::NetworkUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session),
	m_elapsed(0.0f)
{
}

NetworkUiHelper::~NetworkUiHelper() = default;

bool NetworkUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Each of these four flags is claimed here; without a connection true is returned and out
	// keeps whatever the caller put in it.
	if (label != cs_latencyLow && label != cs_latencyMedium && label != cs_latencyHigh && label != cs_badNetworkConnection)
		return false;
	ZoneConnection const * const connection = m_session->getZoneConnection().get();
	if (!connection)
		return true;
	int32 const latency = connection->getLatency();
	int32 const medium = ClientGameConfig::getLatencyLowThreshold();
	int32 const high = ClientGameConfig::getLatencyHighThreshold();
	int32 const bad = ClientGameConfig::getLatencyBadThreshold();
	// Example with the low threshold 100, high 200 and bad 400: latency 150 is medium only, 300
	// high only, and 400 is none of the three but is bad once the helper is older than five
	// seconds.
	if (label == cs_latencyLow)
		out = latency <= medium;
	else if (label == cs_latencyMedium)
		out = latency > medium && latency <= high;
	else if (label == cs_latencyHigh)
		out = latency > high && latency < bad;
	else
		out = m_elapsed > cs_badConnectionGraceSeconds && latency >= bad;
	return true;
}

bool NetworkUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (label != cs_latency)
		return false;
	// Without a connection out keeps the caller's value, yet the label still counts as answered.
	if (m_session->getZoneConnection())
		out = m_session->getZoneConnection()->getLatency();
	return true;
}

void NetworkUiHelper::alter(float const elapsedTime)
{
	m_elapsed += elapsedTime;
}
