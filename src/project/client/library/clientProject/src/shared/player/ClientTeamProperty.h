#ifndef INCLUDED_ClientTeamProperty_H
#define INCLUDED_ClientTeamProperty_H

#include "shared/player/TeamProperty.h"

#include <memory>

// The team property the client makes: a member carries its team's indicator (the marker
// object the team table names) as a child without a hardpoint. It keeps a weak reference to
// the indicator it hung, so that a later team change takes that one off before it hangs the
// new one: an object carries at most one indicator, and none for a team without a marker.
class ClientTeamProperty : public TeamProperty
{
public:
	ClientTeamProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~ClientTeamProperty() override;

protected:
	void onTeamChanged(CrcString const & team) override;

private:
	void detachIndicator();

	std::weak_ptr<Object> m_indicator;
};

#endif
