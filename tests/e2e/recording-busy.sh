#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The recording's session with every core kept busy by another process.
exec bash "$(dirname "$0")/recording.sh" busy
