#ifndef INCLUDED_NetworkUiHelper_H
#define INCLUDED_NetworkUiHelper_H

#include "shared/ui/UiHelper.h"

#include <memory>

class DynamicData;

// The connection indicator's labels (domain "network"): the zone connection's latency in
// milliseconds and its grade against the client game configuration's three thresholds, medium
// (M), high (H) and bad (B), which split the latency axis without overlap: low up to M, medium
// above M up to H, high above H and below B, and from B on only the bad-connection flag. That
// flag waits until the helper has lived five seconds, so that the first measurements of a new
// connection do not raise it. Without a zone connection every label answers its default.
class NetworkUiHelper : public UiHelper
{
public:
	explicit NetworkUiHelper(std::shared_ptr<DynamicData> const & session);
	~NetworkUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	void alter(float elapsedTime) override;

private:
	NetworkUiHelper(NetworkUiHelper const &) = delete;
	NetworkUiHelper & operator=(NetworkUiHelper const &) = delete;

	std::shared_ptr<DynamicData> const m_session;
	// Seconds since the helper was made.
	float m_elapsed;
};

#endif
