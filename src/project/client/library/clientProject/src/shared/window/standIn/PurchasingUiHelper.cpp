/*
 * Stores settings, session and a pointer to the host's purchase state, returning each exactly as
 * given. The state pointer is neither read nor written here, so null is accepted.
 */
#include "shared/window/standIn/PurchasingUiHelper.h"

PurchasingUiHelper::PurchasingUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * const purchaseState) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session),
	m_purchaseState(purchaseState)
{
}

std::shared_ptr<GameSettings> const & PurchasingUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & PurchasingUiHelper::getSession() const
{
	return m_session;
}

int32 * PurchasingUiHelper::getPurchaseState() const
{
	return m_purchaseState;
}
