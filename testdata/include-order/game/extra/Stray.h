#pragma once  // expect: unknown-module
