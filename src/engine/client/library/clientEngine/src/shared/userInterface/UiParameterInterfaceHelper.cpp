/*
 * Default bodies for the helper's virtual hooks. Every request and event returns false and leaves
 * its out argument untouched, so the interface moves on to the next helper or its built-ins.
 * activate, deactivate and alter do nothing. A derived helper overrides only the hooks for its own
 * labels.
 */
#include "shared/userInterface/UiParameterInterfaceHelper.h"

UiParameterInterfaceHelper::~UiParameterInterfaceHelper() = default;

bool UiParameterInterfaceHelper::getBoolean(CrcString const &, bool &)
{
	return false;
}

bool UiParameterInterfaceHelper::getFloat(CrcString const &, float &)
{
	return false;
}

bool UiParameterInterfaceHelper::getImage(CrcString const &, std::shared_ptr<UiImage const> &)
{
	return false;
}

bool UiParameterInterfaceHelper::getInteger(CrcString const &, int32 &)
{
	return false;
}

bool UiParameterInterfaceHelper::getInterval(CrcString const &, TimeSpan &)
{
	return false;
}

bool UiParameterInterfaceHelper::getString(CrcString const &, std::string const * &)
{
	return false;
}

bool UiParameterInterfaceHelper::processUiEvent(CrcString const &, float)
{
	return false;
}

bool UiParameterInterfaceHelper::processUiRenderEvent(CrcString const &, IntRectangle const &)
{
	return false;
}

// owner is the interface whose activate is walking its helpers.
void UiParameterInterfaceHelper::activate(CrcString const &, std::shared_ptr<UiPage> const &, std::shared_ptr<UiPage> const &, UiParameterInterface &)
{
}

void UiParameterInterfaceHelper::deactivate()
{
}

void UiParameterInterfaceHelper::alter(float)
{
}
