/*
 * Defaulted construction and virtual destruction for the abstract shape base.
 */
#include "shared/particle/Shape.h"

Shape::Shape() = default;

Shape::~Shape() = default;
