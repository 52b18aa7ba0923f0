/*
 * The virtual destructor and the validator that accepts every message without reading it.
 */
#include "shared/message/MessageValidator.h"

MessageValidator::~MessageValidator() = default;

bool MessageValidatorTrue::validate(NetworkConnection *, MessageReader &)
{
	return true;
}
