#ifndef INCLUDED_PurchasingUiHelper_H
#define INCLUDED_PurchasingUiHelper_H

#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;

// Stand-in for the helper that answers the labels of the domain "purchasing": it keeps what it
// was made with and answers nothing, so every label goes on. The shared user-interface helpers
// replace it.
class PurchasingUiHelper : public UiParameterInterfaceHelper
{
public:
	PurchasingUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * purchaseState);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	int32 * getPurchaseState() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 * const m_purchaseState;
};

#endif
