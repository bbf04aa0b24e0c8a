#include "project_fixture.h"
